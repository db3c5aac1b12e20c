#include "game/Trucks/COM.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void COM::start() {
    if (auto* body = gameObject().getComponentInParent<engine::Rigidbody>())
        body->setCenterOfMass(transform().localPosition());
}

}  // namespace game
