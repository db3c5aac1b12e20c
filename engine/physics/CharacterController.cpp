#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Queries.h"

namespace engine {
namespace {

constexpr float kSkin = 0.01f;  // metres kept between the capsule and what it touches
constexpr int kSlides = 4;      // direction changes within one pass
constexpr int kPushes = 4;      // tries to leave overlapping colliders
constexpr float kEdgeLook = 0.05f;  // metres past an edge it looks for the ground

}  // namespace

void CharacterController::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

void CharacterController::setHeight(float height) {
    height_ = std::abs(height);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::makeShape(const Vec3& scale, bool) const {
    return makeCapsule(radius_, height_, scale);
}

unsigned CharacterController::move(const Vec3& motion) {
    PhysicsWorld* physics = this->physics();
    if (!physics) return flags_ = kNone;
    physics->sync();
    Transform& t = transform();
    const Vec3 offset = t.transformPoint(center()) - t.position();
    Vec3 centre = t.position() + offset;
    pushOut(centre);

    // Up by the step height while walking on the ground, across, then down again by as
    // much as it rose for the step, plus any fall: steps and gentle slopes are climbed
    // on the way, and it keeps to the ground going down them.
    const Vec3 across(motion.x, 0.f, motion.z);
    const bool walking = isGrounded() && glm::length(across) > 0.f;
    const float step = walking ? stepOffset_ : 0.f;
    flags_ = kNone;
    const auto& capsule = static_cast<const btCapsuleShape&>(*shape_);
    stepTop_ = centre.y - capsule.getHalfHeight() - capsule.getRadius() + stepOffset_;
    const float start = centre.y;
    slide(centre, Vec3(0.f, step + std::max(motion.y, 0.f), 0.f), Pass::Up);
    const float rose = centre.y - start;
    slide(centre, across, Pass::Across);
    slide(centre, Vec3(0.f, -(std::min(rose, step) + std::max(-motion.y, 0.f)), 0.f), Pass::Down);

    t.setPosition(centre - offset);
    placeAt(centre);
    return flags_;
}

void CharacterController::slide(Vec3& centre, Vec3 motion, Pass pass) {
    PhysicsWorld& physics = *this->physics();
    const auto& shape = static_cast<const btConvexShape&>(*shape_);
    QueryFilter filter;
    filter.layers = physics.layersMeeting(gameObject().layer());
    filter.ignore = object_.get();
    filter.onlyFacing = true;
    const float walkable = std::cos(glm::radians(slopeLimit_));
    for (int i = 0; i < kSlides; ++i) {
        const float length = glm::length(motion);
        if (length < 1e-6f) return;
        const Vec3 direction = motion / length;
        // Going down it feels a little further than it goes, past the skin it keeps, so
        // that standing on the ground counts as touching it.
        const float reach = length + (pass == Pass::Down ? 2.f * kSkin : 0.f);
        const auto hit = castShape(physics.dynamics(), shape, centre, centre + direction * reach, filter);
        if (!hit) {
            centre += motion;
            return;
        }
        const float travel = std::max(hit->fraction * reach - kSkin, 0.f);
        centre += direction * travel;
        const Vec3 rest = direction * std::max(length - travel, 0.f);
        const Vec3& n = hit->normal;
        switch (pass) {
            case Pass::Up:
                flags_ |= kAbove;
                return;
            case Pass::Down:
                if (standsOn(*hit, centre, filter)) {
                    flags_ |= kBelow;
                    return;
                }
                flags_ |= kSides;
                motion = rest - n * glm::dot(rest, n);  // slides down what is too steep
                break;
            case Pass::Across: {
                flags_ |= kSides;
                if (n.y >= walkable) {
                    motion = rest - n * glm::dot(rest, n);
                    break;
                }
                // A wall: keep only the part of the motion along it.
                const Vec3 wall(n.x, 0.f, n.z);
                if (glm::length(wall) < 1e-6f) return;
                const Vec3 w = glm::normalize(wall);
                motion = rest - w * glm::dot(rest, w);
                break;
            }
        }
    }
}

bool CharacterController::standsOn(const QueryHit& hit, const Vec3& centre, const QueryFilter& filter) const {
    const float walkable = std::cos(glm::radians(slopeLimit_));
    if (hit.normal.y >= walkable) return true;
    // Resting on an edge no higher than a step, such as a kerb's, the contact's normal is
    // steep but the ground just past the edge may be flat: look there.
    const Vec3 out(hit.point.x - centre.x, 0.f, hit.point.z - centre.z);
    if (glm::length(out) < 1e-4f || hit.point.y > stepTop_) return false;
    const Vec3 past = hit.point + glm::normalize(out) * kEdgeLook;
    QueryFilter ray = filter;
    ray.onlyFacing = false;
    const auto below = castRay(physics()->dynamics(), past + axis::up * kEdgeLook, past - axis::up * kEdgeLook, ray);
    return below && below->normal.y >= walkable;
}

void CharacterController::pushOut(Vec3& centre) {
    PhysicsWorld& physics = *this->physics();
    QueryFilter filter;
    filter.layers = physics.layersMeeting(gameObject().layer());
    filter.ignore = object_.get();
    for (int i = 0; i < kPushes; ++i) {
        placeAt(centre);
        const auto push = deepestPenetration(physics.dynamics(), *object_, filter);
        if (!push) return;
        centre += *push + glm::normalize(*push) * kSkin;
    }
    placeAt(centre);
}

void CharacterController::placeAt(const Vec3& centre) {
    object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet::toBt(centre)));
    placedFrom_ = transform().localToWorld();
    physics()->dynamics().updateSingleAabb(object_.get());
}

}  // namespace engine
