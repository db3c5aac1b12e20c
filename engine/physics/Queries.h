#pragma once
// Ray and shape casts through Bullet that see only what the caller may see: the masked
// layers, triggers only when asked, never the ignored object. Internal to physics.
#include <optional>
#include <span>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Types.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;

struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool hitTriggers = false;
    const btCollisionObject* ignore = nullptr;
    // Shape casts only: pass surfaces that do not face the motion, such as one the shape
    // already touches and moves away from.
    bool onlyFacing = false;
    // Shape casts only: pass colliders the shape overlaps where it starts.
    bool skipStartOverlaps = false;
};

struct QueryHit {
    float fraction = 0.f;  // of the way from start to end
    Vec3 point{0.f};
    Vec3 normal{0.f};
    Collider* collider = nullptr;
    const btCollisionObject* object = nullptr;
};

std::optional<QueryHit> castRay(const btCollisionWorld& world, const Vec3& from, const Vec3& to,
                                const QueryFilter& filter);
// The same ray against the given objects only (the caller picked them), boxes tested
// exactly and other shapes by Bullet's test for that one object.
std::optional<QueryHit> castRayAmong(std::span<const btCollisionObject* const> objects, const Vec3& from,
                                     const Vec3& to, const QueryFilter& filter);
// Whether a broadphase box touches the box from `lo` to `hi`.
inline bool boundsTouch(const btCollisionObject& object, const btVector3& lo, const btVector3& hi) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    return proxy && proxy->m_aabbMin.x() <= hi.x() && proxy->m_aabbMax.x() >= lo.x() &&
           proxy->m_aabbMin.y() <= hi.y() && proxy->m_aabbMax.y() >= lo.y() && proxy->m_aabbMin.z() <= hi.z() &&
           proxy->m_aabbMax.z() >= lo.z();
}
std::optional<QueryHit> castShape(const btCollisionWorld& world, const btConvexShape& shape,
                                  const Vec3& from, const Vec3& to, const QueryFilter& filter);
// How far, and which way, `object` must move to leave the collider it sinks deepest
// into; nothing when it overlaps none.
std::optional<Vec3> deepestPenetration(btCollisionWorld& world, btCollisionObject& object,
                                       const QueryFilter& filter);

}  // namespace engine
