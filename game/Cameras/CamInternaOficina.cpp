/*
 * Turns the workshop's cab camera directly from finger movement, with no easing. The starting
 * pitch is read once to seed the angle and shift its limits; each later update adds the drags,
 * clamps both angles and writes the rotation back.
 */
#include "game/Cameras/CamInternaOficina.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {
// Euler angles read back in [0, 360): a camera pitched up by 5 degrees reads 355.
float signedDegrees(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }
}  // namespace

void CamInternaOficina::start() {
    if (!cam) return;
    const float pitch = signedDegrees(cam->transform().localEulerAngles().x);
    NovaXRot = pitch;
    // The cast drops the fraction toward zero: a starting pitch of 5.7 turns limits of -10 and 20
    // into -5 and 25. The shift adds to the fields, so running it twice would move them twice.
    minX += static_cast<int>(pitch);
    maxX += static_cast<int>(pitch);
}

void CamInternaOficina::update() {
    if (!cam || !cam->activeInHierarchy()) return;
    const auto& input = world().module<engine::Input>();
    const float dt = world().time().deltaTime();
    const int fingers = input.touchCount();
    if (fingers == 1 || fingers == 2) {
        const auto& ui = world().module<engine::UiSystem>();
        // Two fingers moving in the same frame both add their drag, each step clamped in turn.
        for (const engine::Touch& touch : input.touches()) {
            if (touch.phase != engine::TouchPhase::Moved || ui.isPointerOverUi(touch.position)) continue;
            InputX = touch.deltaPosition.x;
            NovaYRot = engine::clamp(NovaYRot + InputX * kTurnRate * dt, kMinYaw, kMaxYaw);
            InputY = touch.deltaPosition.y;
            NovaXRot = engine::clamp(NovaXRot - InputY * kTurnRate * dt, static_cast<float>(minX),
                                     static_cast<float>(maxX));
        }
    }
    // Roll is read back, so turning the view keeps any tilt the camera has.
    const float roll = cam->transform().localEulerAngles().z;
    cam->transform().setLocalRotation(engine::euler(NovaXRot, NovaYRot, roll));
}

}  // namespace game
