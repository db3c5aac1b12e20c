/*
 * Shows captioned list buttons and takes models off the truck.
 */
#include "game/Trucks/Tuning/Painel.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace game::painel {

void rotular(engine::Button& botao, const std::string& texto) {
    botao.gameObject().setActive(true);
    // A button without a label is still shown, with no caption set.
    if (auto* label = botao.gameObject().getComponentInChildren<engine::Label>(true)) label->text = texto;
}

void tirar(engine::GameObject& objeto) {
    objeto.setActive(false);
    objeto.transform().setParent(nullptr, false);
    objeto.world().destroy(objeto);
}

}  // namespace game::painel
