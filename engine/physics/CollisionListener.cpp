/*
 * Finds the other side's object through its collider, and its transform through the body when
 * there is one.
 */
#include "engine/physics/CollisionListener.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider->gameObject(); }

Transform& Collision::transform() const {
    return rigidbody ? rigidbody->transform() : collider->transform();
}

}  // namespace engine
