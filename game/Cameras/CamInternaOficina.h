#pragma once
// The workshop's view from the showroom truck's cab: one or two fingers dragging away
// from the interface turn `cam` within limits, the pitch relative to where it started.
//
// Authored: cam (the camera's object, which must be active for it to turn), minX, maxX.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CamInternaOficina : public engine::Component {
public:
    static constexpr float kTurnRate = 2.f;                 // degrees per pixel of drag, per second
    static constexpr float kMinYaw = -35.f, kMaxYaw = 50.f;  // local yaw limits, degrees

    float InputX = 0.f;    // last horizontal drag, pixels
    float NovaYRot = 0.f;  // local yaw, degrees
    float InputY = 0.f;    // last vertical drag, pixels
    float NovaXRot = 0.f;  // local pitch, degrees
    int minX = -10;        // pitch limits, degrees; relative to the starting pitch until start
    int maxX = 20;
    engine::Ref<engine::GameObject> cam;

    void start() override;
    void update() override;
};

}  // namespace game
