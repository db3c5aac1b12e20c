#include "game/Player/PlayerController.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/CharacterController.h"
#include "game/UI/Inputs/CharacterInputs.h"

namespace game {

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
    const engine::Quat heading = engine::euler(0.f, inputs->orbit.x, 0.f);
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
    const engine::Vec3 head = transform().position() + engine::Vec3(0.f, headHeight, 0.f);
    const engine::Quat look = engine::euler(engine::clamp(inputs->orbit.y + 15.f, -30.f, 70.f), inputs->orbit.x, 0.f);
    camera->transform().setPositionAndRotation(head - look * engine::axis::forward * cameraDistance, look);
}

}  // namespace game
