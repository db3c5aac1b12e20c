#pragma once
// A drag area for a Jogador: its drags turn the walker's view.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Jogador;

class UIDrag : public engine::Component, public engine::DragHandler {
public:
    engine::Ref<Jogador> player;  // authored

    void onDrag(const engine::PointerEvent& event) override;
};

}  // namespace game
