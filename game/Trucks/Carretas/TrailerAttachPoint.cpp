/*
 * Filters trigger contacts down to a trailer's point touching a truck's, then asks the trailer to
 * couple.
 */
#include "game/Trucks/Carretas/TrailerAttachPoint.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TruckTrailer.h"

namespace game {

void TrailerAttachPoint::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& point = other.gameObject();
    if (!point.getComponent<TrailerAttachPoint>()) return;
    CaminhaoMove* truck = point.getComponentInParent<CaminhaoMove>();
    if (!truck) return;
    // Only a point below a joint goes on, and TruckTrailer must sit on the joint's own object.
    const auto* joint = gameObject().getComponentInParent<engine::ConfigurableJoint>();
    if (!joint) return;
    if (auto* trailer = joint->gameObject().getComponent<TruckTrailer>()) trailer->AttachTrailer(*truck);
}

}  // namespace game
