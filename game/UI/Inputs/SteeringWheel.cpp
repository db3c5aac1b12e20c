/*
 * Turns a finger's motion around the wheel image into the truck's steering input. A press records
 * the centre and the starting pointer angle, drags add the change in angle to wheelAngle, and
 * after the lift update runs it back to zero. update also rotates the image and writes the scaled
 * angle to the truck every frame, held or not.
 */
#include "game/UI/Inputs/SteeringWheel.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

namespace {
// Inside this radius, in pixels, the finger is too near the centre to turn the wheel.
constexpr float kDeadRadiusSquared = 400.f;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void SteeringWheel::awake() {
    wheel = getComponent<engine::Graphic>();
    wheelTR = getComponent<engine::RectTransform>();
}

void SteeringWheel::start() {
    if (GameManager* manager = GameManager::instance.get()) Caminhao = manager->currentCaminhaoMove;
}

void SteeringWheel::update() {
    if (!wheelBeingHeld && wheelAngle != 0.f) {
        const float step = wheelReleasedSpeed * world().time().deltaTime();
        // A step longer than the angle left ends at zero, so the wheel cannot swing back and forth
        // across the centre.
        if (std::abs(step) > std::abs(wheelAngle))
            wheelAngle = 0.f;
        else
            wheelAngle += wheelAngle > 0.f ? -step : step;
    }
    // Negated because a positive z rotation turns counter-clockwise.
    if (wheelTR) wheelTR->transform().setLocalEulerAngles({0.f, 0.f, -wheelAngle});
    m_value = wheelAngle * valueMultiplier / maximumSteeringAngle;
    if (Caminhao) Caminhao->ComandosMoveX = m_value;
}

float SteeringWheel::pointerAngle(engine::Vec2 screen) const {
    const engine::Vec2 up{0.f, 1.f};
    const engine::Vec2 to = screen - centerPoint;
    const float lengths = glm::length(to) * glm::length(up);
    if (lengths < 1e-15f) return 0.f;
    // Rounding can take the cosine just past 1, where acos returns NaN.
    return std::acos(engine::clamp(glm::dot(up, to) / lengths, -1.f, 1.f)) * kDegreesPerRadian;
}

void SteeringWheel::onPointerDown(const engine::PointerEvent& event) {
    wheelBeingHeld = true;
    centerPoint = wheelTR ? wheelTR->screenPosition() : event.position;
    wheelPrevAngle = pointerAngle(event.position);
}

void SteeringWheel::onDrag(const engine::PointerEvent& event) {
    const float angle = pointerAngle(event.position);
    const engine::Vec2 offset = event.position - centerPoint;
    // Squared lengths are compared, so 400 means 20 pixels.
    if (glm::dot(offset, offset) >= kDeadRadiusSquared) {
        if (event.position.x > centerPoint.x)
            wheelAngle += angle - wheelPrevAngle;
        else
            wheelAngle -= angle - wheelPrevAngle;
    }
    wheelAngle = engine::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    // Kept current inside the dead radius too, so leaving it adds no sudden jump.
    wheelPrevAngle = angle;
}

void SteeringWheel::onPointerUp(const engine::PointerEvent& event) {
    onDrag(event);
    wheelBeingHeld = false;
}

}  // namespace game
