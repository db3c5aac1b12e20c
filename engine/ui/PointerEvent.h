#pragma once
#include "engine/math/Types.h"

namespace engine {

class Canvas;

// One step of a finger on the interface. Positions are screen pixels, origin bottom-left,
// y up. The interface draws straight onto the screen, so a widget's own screen point
// comes from its RectTransform with no camera in between.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0.f};
    Vec2 delta{0.f};          // movement since this finger's previous event
    Vec2 pressPosition{0.f};  // where the finger went down
    Canvas* canvas = nullptr; // the canvas of the widget pressed; null for none
};

}  // namespace engine
