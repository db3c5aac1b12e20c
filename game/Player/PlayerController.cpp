#include "game/Player/PlayerController.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/UI/Inputs/CharacterInputs.h"

namespace game {

namespace {

constexpr float kOrbitDeadZone = 0.01f;  // squared length of the orbit below which the camera holds

float wrapOnce(float degrees) {
    if (degrees < -360.f) degrees += 360.f;
    if (degrees > 360.f) degrees -= 360.f;
    return degrees;
}

}  // namespace

void PlayerController::start() {
    controller_ = getComponent<engine::CharacterController>();
    inputs_ = getComponent<CharacterInputs>();
    yaw_ = transform().eulerAngles().y;
}

void PlayerController::update() {
    engine::CharacterController* controller = controller_.get();
    const CharacterInputs* inputs = inputs_.get();
    if (!controller || !inputs) return;
    const float dt = world().time().deltaTime();
    if (dt <= 0.f) return;

    // The stick walks relative to the camera's heading.
    const engine::Quat heading = engine::euler(0.f, cameraYaw_, 0.f);
    engine::Vec3 walk = heading * engine::Vec3(inputs->move.x, 0.f, inputs->move.y);
    const float amount = std::min(1.f, glm::length(walk));
    if (amount > 1e-3f) {
        walk = glm::normalize(walk) * amount * (inputs->sprint ? sprintSpeed : walkSpeed);
        const float target = glm::degrees(std::atan2(walk.x, walk.z));
        yaw_ += engine::clamp(engine::deltaAngle(yaw_, target), -turnRate * dt, turnRate * dt);
        transform().setRotation(engine::euler(0.f, yaw_, 0.f));
    } else {
        walk = engine::Vec3(0.f);
    }
    if (controller->isGrounded()) verticalSpeed_ = inputs->jump ? jumpSpeed : -1.f;  // a little down keeps contact
    else verticalSpeed_ -= gravity * dt;
    const unsigned touched = controller->move((walk + engine::Vec3(0.f, verticalSpeed_, 0.f)) * dt);
    if ((touched & engine::CharacterController::kAbove) && verticalSpeed_ > 0.f) verticalSpeed_ = 0.f;
}

void PlayerController::lateUpdate() {
    const CharacterInputs* inputs = inputs_.get();
    engine::GameObject* camera = cameraObject.get();
    if (!inputs || !camera) return;
    if (glm::dot(inputs->orbit, inputs->orbit) >= kOrbitDeadZone && !lockCameraPosition) {
        cameraYaw_ = wrapOnce(inputs->orbit.x);
        cameraPitch_ = engine::clamp(wrapOnce(inputs->orbit.y), bottomClamp, topClamp);
    }
    const engine::Vec3 head = transform().position() + engine::Vec3(0.f, headHeight, 0.f);
    const engine::Quat look = engine::euler(cameraPitch_ + cameraAngleOverride, cameraYaw_, 0.f);
    const engine::Vec3 back = -(look * engine::axis::forward);
    float reach = cameraDistance;
    if (cameraObstacles != 0) {
        if (auto hit = world().module<engine::PhysicsWorld>().sphereCast(head, cameraRadius, back, cameraDistance,
                                                                        cameraObstacles))
            reach = hit->distance;
    }
    camera->transform().setPositionAndRotation(head + back * reach, look);
}

}  // namespace game
