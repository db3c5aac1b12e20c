/*
 * Passes motor and brake torque to the wheel's collider, or does nothing without one.
 */
#include "game/Trucks/Carretas/TrailerWheel.h"

namespace game {

void TrailerWheel::Torque(float torque) const {
    if (wheelCollider) wheelCollider->setMotorTorque(torque);
}

void TrailerWheel::Brake(float torque) const {
    if (wheelCollider) wheelCollider->setBrakeTorque(torque);
}

}  // namespace game
