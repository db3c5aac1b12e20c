#include "engine/physics/Queries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"

namespace engine {
namespace {

using bullet::toBt;
using bullet::toVec3;

bool admits(const QueryFilter& filter, const btBroadphaseProxy& proxy) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (&object == filter.ignore) return false;
    if (CollisionFilter::isTrigger(object) && !filter.hitTriggers) return false;
    return (CollisionFilter::layersOf(object) & filter.layers) != 0;
}

// A body's compound holds colliders on several layers: check the one that was hit.
Collider* admittedPart(const QueryFilter& filter, const btCollisionObject& object,
                       const btCollisionWorld::LocalShapeInfo* part) {
    Collider* collider = CollisionFilter::colliderOf(object, part ? part->m_triangleIndex : 0);
    if (!collider || !(filter.layers & layerBit(collider->gameObject().layer()))) return nullptr;
    return collider;
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestRayResultCallback(from, to), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return admits(filter, *proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        Collider* part = admittedPart(filter, *result.m_collisionObject, result.m_localShapeInfo);
        if (!part) return m_closestHitFraction;
        collider = part;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }

    const QueryFilter& filter;
    Collider* collider = nullptr;
};

struct ShapeCallback : btCollisionWorld::ClosestConvexResultCallback {
    ShapeCallback(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestConvexResultCallback(from, to), filter(f), motion(to - from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return admits(filter, *proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        if (filter.skipStartOverlaps && result.m_hitFraction <= 1e-6f) return m_closestHitFraction;
        if (filter.onlyFacing) {
            const btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                                   : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                         result.m_hitNormalLocal;
            if (normal.dot(motion) > -1e-6f) return m_closestHitFraction;
        }
        Collider* part = admittedPart(filter, *result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!part) return m_closestHitFraction;
        collider = part;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
    }

    const QueryFilter& filter;
    const btVector3 motion;
    Collider* collider = nullptr;
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const btCollisionObject& o, const QueryFilter& f) : object(o), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return admits(filter, *proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (-point.getDistance() <= depth) return 0;
        depth = -point.getDistance();
        // Bullet's normal points from the second object towards the first.
        push = a->getCollisionObject() == &object ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        return 0;
    }

    const btCollisionObject& object;
    const QueryFilter& filter;
    float depth = 0.f;
    btVector3 push{0, 0, 0};
};

}  // namespace

std::optional<QueryHit> castRay(const btCollisionWorld& world, const Vec3& from, const Vec3& to,
                                const QueryFilter& filter) {
    RayCallback callback(toBt(from), toBt(to), filter);
    // The default subsimplex cast is centimetres off on large boxes, such as a floor.
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.rayTest(toBt(from), toBt(to), callback);
    if (!callback.hasHit() || !callback.collider) return std::nullopt;
    return QueryHit{callback.m_closestHitFraction, toVec3(callback.m_hitPointWorld),
                    toVec3(callback.m_hitNormalWorld.normalized()), callback.collider,
                    callback.m_collisionObject};
}

std::optional<QueryHit> castShape(const btCollisionWorld& world, const btConvexShape& shape,
                                  const Vec3& from, const Vec3& to, const QueryFilter& filter) {
    ShapeCallback callback(toBt(from), toBt(to), filter);
    const btTransform start(btQuaternion::getIdentity(), toBt(from));
    const btTransform end(btQuaternion::getIdentity(), toBt(to));
    world.convexSweepTest(&shape, start, end, callback);
    if (!callback.hasHit() || !callback.collider) return std::nullopt;
    return QueryHit{callback.m_closestHitFraction, toVec3(callback.m_hitPointWorld),
                    toVec3(callback.m_hitNormalWorld.normalized()), callback.collider,
                    callback.m_hitCollisionObject};
}

std::optional<Vec3> deepestPenetration(btCollisionWorld& world, btCollisionObject& object,
                                       const QueryFilter& filter) {
    PenetrationCallback callback(object, filter);
    world.contactTest(&object, callback);
    if (callback.depth <= 0.f) return std::nullopt;
    return toVec3(callback.push * callback.depth);
}

}  // namespace engine
