#pragma once
// A menu camera drifting along a path: it glides to each waypoint in turn by critically
// damped smoothing, starting over after the last when `loop`, and eases its rotation and
// field of view back to those it started with.
//
// Authored: waypoints (world positions), smoothTime, loop.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
}

namespace game {

class MenuMoviment : public engine::Component {
public:
    static constexpr float kArrival = 0.1f;     // metres from a waypoint that count as there
    static constexpr float kTurnBack = 0.5f;    // rotation blend toward the start, per second

    std::vector<engine::Vec3> waypoints;
    float speed = 2.f;
    float smoothTime = 0.1f;  // seconds
    bool loop = true;
    int currentIndex = 0;
    engine::Vec3 velocity{0.f};
    bool moving = true;
    engine::Quat defaultRot{1.f, 0.f, 0.f, 0.f};
    engine::Ref<engine::Camera> cam;
    float defaultFov = 60.f;  // degrees

    void start() override;
    void update() override;
};

}  // namespace game
