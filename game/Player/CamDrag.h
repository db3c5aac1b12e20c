#pragma once
// The on-foot HUD's drag area: its drags orbit the driver's camera through the HUD's
// input record.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class CanvasConfig;

class CamDrag : public engine::Component, public engine::DragHandler, public engine::EndDragHandler {
public:
    bool isPressing = false;
    engine::Ref<CanvasConfig> canvasPlayer;  // authored

    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
};

}  // namespace game
