#pragma once
#include "engine/math/Types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen during one frame. Positions are screen pixels with the
// origin at the bottom-left corner and y up, the frame every formula of the game uses.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.f};
    Vec2 deltaPosition{0.f};  // movement since the previous frame
};

}  // namespace engine
