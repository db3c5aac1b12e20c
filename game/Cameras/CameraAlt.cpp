/*
 * Orbits a camera around a target object, with zoom by pinch or wheel. Input during the update
 * only changes the wanted yaw, pitch and distance, though field-of-view zoom acts on the camera at
 * once. The late stage eases toward the wanted values, places the camera behind the target along
 * the resulting direction and faces it. `Foco` sets the same wanted angles, so its views are
 * reached by the same easing.
 */
#include "game/Cameras/CameraAlt.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {
constexpr float kPitchFollow = 3.f, kDistanceFollow = 3.f;  // per second
}  // namespace

void CameraAlt::start() {
    cam = getComponent<engine::Camera>();
    if (!car)
        if (engine::GameObject* player = world().findWithTag("Player")) car = player;
    if (car) Foco(true);
}

void CameraAlt::update() { RotationInput(); }

void CameraAlt::Foco(bool frente) {
    if (!car) return;
    // Adding the car's heading makes the preset relative to the car at the moment of the call; a
    // car that turns later does not drag the view round.
    rotationVector.y = (frente ? kYawFrente : kYawTraseira) + car->transform().eulerAngles().y;
    rotationVector.x = kPitchFoco;
}

bool CameraAlt::IsPointerOverUI(engine::Vec2 screenPosition) const {
    return world().module<engine::UiSystem>().isPointerOverUi(screenPosition);
}

void CameraAlt::RotationInput() {
    const auto& input = world().module<engine::Input>();
    const auto& touches = input.touches();
    const float dt = world().time().deltaTime();
    if (touches.size() == 1) {
        const engine::Touch& first = touches[0];
        // A finger that lands on the interface never starts an orbit, even if it slides off. Any
        // count of touches other than one ends the orbit below.
        if (first.phase == engine::TouchPhase::Began && !IsPointerOverUI(first.position)) RotPermitida = true;
        if (first.phase == engine::TouchPhase::Ended) RotPermitida = false;
    } else {
        RotPermitida = false;
        if (touches.size() == 2) {
            const engine::Touch& t0 = touches[0];
            const engine::Touch& t1 = touches[1];
            // Positive when the fingers draw together, which widens the field of view or lengthens
            // the distance; spreading them does the opposite.
            const float closing = glm::length((t1.position - t1.deltaPosition) - (t0.position - t0.deltaPosition)) -
                                  glm::length(t1.position - t0.position);
            if (newZoom) {
                if (cam) cam->setFieldOfView(engine::clamp(cam->fieldOfView() + closing * kFovRate, minFov, maxFov));
            } else {
                distance = engine::clamp(distance + closing * kZoomRate, minZoom, maxZoom);
            }
        }
    }
    // A positive wheel reading zooms in, hence the minus signs, and it works with or without
    // touches.
    if (const float notches = input.wheel(); notches != 0.f) {
        if (newZoom) {
            if (cam) cam->setFieldOfView(engine::clamp(cam->fieldOfView() - notches * kWheelFov, minFov, maxFov));
        } else {
            distance = engine::clamp(distance - notches * kWheelZoom, minZoom, maxZoom);
        }
    }
    // `RotPermitida` survives the branches above only with exactly one touch, so `touches[0]`
    // exists here.
    if (RotPermitida) {
        const engine::Vec2 drag = touches[0].deltaPosition;
        rotationVector.y += dt * drag.x * kOrbitRate;
        // With `NoLimitX` set the yaw grows freely through full turns, and the wrapping in
        // `lateUpdate` copes with it.
        if (!NoLimitX) rotationVector.y = engine::clamp(rotationVector.y, kMinYaw, kMaxYaw);
        rotationVector.x = engine::clamp(rotationVector.x + dt * drag.y * -kOrbitRate, minHeight, maxHeight);
    }
}

void CameraAlt::lateUpdate() {
    if (!car) return;
    const float dt = world().time().deltaTime();
    lerpRotationX += (rotationVector.x - lerpRotationX) * engine::clamp01(kPitchFollow * dt);
    const float yaw = transform().eulerAngles().y;
    float diff = rotationVector.y - yaw;
    // Wraps the turn into -180 to 180 so the camera goes the short way: from yaw 300 to a wanted
    // -30, -330 becomes 30.
    diff -= 360.f * std::floor(diff / 360.f);
    if (diff > 180.f) diff -= 360.f;
    const float newYaw = yaw + engine::clamp01(rotationDamping * dt) * diff;
    const engine::Quat rotation = engine::euler(lerpRotationX, newYaw, 0.f);
    lerpDistance += (distance - lerpDistance) * engine::clamp01(kDistanceFollow * dt);
    const engine::Vec3 target = car->transform().position();
    // The eased rotation serves only to find the position. `lookAt` sets the final orientation,
    // from which the next frame reads its yaw, so the position must be written first.
    transform().setPosition(target - engine::rotate(rotation, engine::axis::forward) * lerpDistance);
    transform().lookAt(target);
}

}  // namespace game
