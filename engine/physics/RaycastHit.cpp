/*
 * Resolves a hit's object and transform through its stored pointers, which must still point to
 * living objects.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

Transform& RaycastHit::transform() const {
    return rigidbody ? rigidbody->transform() : collider->transform();
}

}  // namespace engine
