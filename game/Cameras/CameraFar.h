#pragma once
// Sets its camera's far clipping distance from the player's view-distance setting,
// "camDistance" (1 to 10) of the game store, once at start.
#include "engine/core/Component.h"

namespace game {

class CameraFar : public engine::Component {
public:
    float modifier = 1.f;  // scales this camera's reach

    void start() override;
};

}  // namespace game
