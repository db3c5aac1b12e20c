#pragma once
// Small steps every workshop panel takes on its authored widgets.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game::painel {

inline void mostrar(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

// Shows a list button with `texto` on its caption (the first label under it).
void rotular(engine::Button& botao, const std::string& texto);

// Takes a part or wheel model off the truck at once, so the next one takes its place
// this very frame; the object itself goes at the end of the frame.
void tirar(engine::GameObject& objeto);

}  // namespace game::painel
