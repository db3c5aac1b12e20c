/*
 * Joins a part's joint to the rigid body above it, searching from the parent so the part's own
 * body isn't found.
 */
#include "game/Trucks/Tuning/Partes/AutoLinkRb.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void AutoLinkRb::start() {
    auto* joint = getComponent<engine::ConfigurableJoint>();
    engine::Transform* parent = transform().parent();
    if (!joint || !parent) return;
    joint->setConnectedBody(parent->gameObject().getComponentInParent<engine::Rigidbody>());
}

}  // namespace game
