/*
 * Moves a character capsule and places its camera in two stages a frame. update turns the stick,
 * sprint and jump inputs into one controller move, then measures the result for the animator;
 * lateUpdate puts the camera around the position reached. The camera yaw kept there is the heading
 * by which the next update walks. The footstep and landing handlers run from animation events and
 * use the ground state, speed and timer that update works with.
 */
#include "game/Player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/UI/Inputs/CharacterInputs.h"

namespace game {

namespace {

constexpr float kOrbitDeadZone = 0.01f;  // squared length of the orbit below which the camera holds
constexpr float kLandingRepeat = 0.25f;  // s after a landing in which another is not heard

// Takes off or adds a single turn, so 400 becomes 40 but 800 becomes 440.
float wrapOnce(float degrees) {
    if (degrees < -360.f) degrees += 360.f;
    if (degrees > 360.f) degrees -= 360.f;
    return degrees;
}

}  // namespace

void PlayerController::start() {
    controller_ = getComponent<engine::CharacterController>();
    inputs_ = getComponent<CharacterInputs>();
    animator_ = gameObject().getComponentInChildren<engine::Animator>(true);
    yaw_ = transform().eulerAngles().y;
}

// Clears the fall left from before he was disabled and takes the yaw anew from the transform, or
// update would go on turning him from the old one. start fills inputs_, so the component is looked
// up here while that is still empty.
void PlayerController::onEnable() {
    yaw_ = transform().eulerAngles().y;
    airTime_ = 0.f;
    verticalSpeed_ = 0.f;
    const CharacterInputs* inputs = inputs_.get();
    if (!inputs) inputs = getComponent<CharacterInputs>();
    if (inputs && glm::dot(inputs->orbit, inputs->orbit) < kOrbitDeadZone) cameraYaw_ = yaw_;
}

bool PlayerController::grounded() const {
    const engine::CharacterController* controller = controller_.get();
    return controller && controller->isGrounded();
}

void PlayerController::OnFootstep(const engine::AnimationEvent&) {
    if (!grounded()) return;
    // Counted before the clip is picked: with three clips the first step plays index 1, then 2,
    // then 0.
    ++footsteps_;
    if (engine::AudioSource* source = audioSource.get(); source && !footstepSounds.empty())
        source->playOneShot(footstepSounds[static_cast<std::size_t>(footsteps_) % footstepSounds.size()],
                            speed_ > walkSpeed * 1.2f ? 1.f : 0.7f);
}

void PlayerController::OnLand(const engine::AnimationEvent&) {
    // A landing bounced off a rail's top or a kerb's edge is heard once.
    if (sinceLanding_ < kLandingRepeat) return;
    // Only update advances this timer, and it begins at 1, above the repeat limit, so the first
    // landing is heard.
    sinceLanding_ = 0.f;
    ++landings_;
    if (engine::AudioSource* source = audioSource.get())
        if (landSound) source->playOneShot(landSound);
}

void PlayerController::update() {
    engine::CharacterController* controller = controller_.get();
    const CharacterInputs* inputs = inputs_.get();
    if (!controller || !inputs) return;
    const float dt = world().time().deltaTime();
    if (dt <= 0.f) return;
    sinceLanding_ += dt;

    // The stick walks relative to the camera's heading.
    const engine::Quat heading = engine::euler(0.f, cameraYaw_, 0.f);
    engine::Vec3 walk = heading * engine::Vec3(inputs->move.x, 0.f, inputs->move.y);
    // A stick pushed halfway walks at half speed, 1.1 of 2.2 m/s; the cap keeps a diagonal of
    // length 1.41 from going faster than a straight push.
    const float amount = std::min(1.f, glm::length(walk));
    if (amount > 1e-3f) {
        walk = glm::normalize(walk) * amount * (inputs->sprint ? sprintSpeed : walkSpeed);
        const float target = glm::degrees(std::atan2(walk.x, walk.z));
        // The body turns at most 10.8 degrees in a frame of 0.02 s, while the walk itself heads
        // for the target at once.
        yaw_ += engine::clamp(engine::deltaAngle(yaw_, target), -turnRate * dt, turnRate * dt);
        transform().setRotation(engine::euler(0.f, yaw_, 0.f));
    } else {
        walk = engine::Vec3(0.f);
    }
    if (controller->isGrounded()) verticalSpeed_ = inputs->jump ? jumpSpeed : -1.f;  // a little down keeps contact
    else verticalSpeed_ -= gravity * dt;
    const engine::Vec3 before = transform().position();
    const unsigned touched = controller->move((walk + engine::Vec3(0.f, verticalSpeed_, 0.f)) * dt);
    // A head against a ceiling loses its upward speed, so he falls at once instead of hanging
    // there until gravity has used it up.
    if ((touched & engine::CharacterController::kAbove) && verticalSpeed_ > 0.f) verticalSpeed_ = 0.f;
    // Measured from the positions, not from the input, so walking against a wall shows the
    // animator little or no speed.
    const engine::Vec3 moved = transform().position() - before;
    speed_ = glm::length(engine::Vec2(moved.x, moved.z)) / dt;
    airTime_ = controller->isGrounded() ? 0.f : airTime_ + dt;
    if (engine::Animator* animator = animator_.get()) {
        animator->setFloat("Speed", speed_);
        // The test on the vertical speed shows a jump at once, without waiting for the grace time
        // to run out.
        animator->setBool("Grounded", airTime_ < airGrace && verticalSpeed_ <= 0.f);
    }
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
        // The distance is how far the sphere's centre travelled: a hit at 1.5 m puts the camera
        // 1.5 m behind the head instead of 4, still a radius off the surface.
        if (auto hit = world().module<engine::PhysicsWorld>().sphereCast(head, cameraRadius, back, cameraDistance,
                                                                        cameraObstacles))
            reach = hit->distance;
    }
    camera->transform().setPositionAndRotation(head + back * reach, look);
}

}  // namespace game
