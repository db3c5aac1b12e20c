/*
 * Turns a radius and scale into a Bullet sphere, reporting radius changes through shapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3& scale, bool) const {
    // Radius 0.5 at scale (1, 3, 2) gives 1.5.
    const float largest = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(radius_ * largest, 0.001f));
}

}  // namespace engine
