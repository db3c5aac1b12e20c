/*
 * Passes drag events on to the HUD's CharacterInputs when both references are set, and keeps
 * isPressing true until the drag ends.
 */
#include "game/Player/CamDrag.h"

#include "game/UI/CanvasConfig.h"
#include "game/UI/Inputs/CharacterInputs.h"

namespace game {

void CamDrag::onDrag(const engine::PointerEvent& event) {
    isPressing = true;
    if (CanvasConfig* hud = canvasPlayer.get())
        if (CharacterInputs* inputs = hud->characterInputs.get()) inputs->Drag(event);
}

void CamDrag::onEndDrag(const engine::PointerEvent&) { isPressing = false; }

}  // namespace game
