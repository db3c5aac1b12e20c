/*
 * Builds upright Bullet capsules from a radius, a full height and the object's scale; makeCapsule
 * does the work for the collider's makeShape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = std::abs(height);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale, bool) const {
    return makeCapsule(radius_, height_, scale);
}

std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height, const Vec3& scale) {
    // A capsule is round, so the larger horizontal scale counts.
    const float r = std::max(radius * std::max(scale.x, scale.z), 0.001f);
    const float h = height * scale.y;
    // Bullet wants the length between the cap centres: radius 0.5 and height 2 give 1. A height
    // below the diameter leaves a sphere.
    return std::make_unique<btCapsuleShape>(r, std::max(h - 2.f * r, 0.f));
}

}  // namespace engine
