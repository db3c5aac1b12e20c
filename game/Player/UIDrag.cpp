/*
 * Passes each drag event to the linked walker, if there is one.
 */
#include "game/Player/UIDrag.h"

#include "game/Player/Jogador.h"

namespace game {

void UIDrag::onDrag(const engine::PointerEvent& event) {
    if (Jogador* walker = player.get()) walker->OnDrag(event);
}

}  // namespace game
