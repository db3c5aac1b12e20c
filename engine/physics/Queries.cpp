/*
 * Answers ray, swept-shape and overlap queries, either against the whole Bullet world or, in
 * castRayAmong, against a list of objects handed in. Objects are first screened by admits; the
 * casts then put the part that was hit through admittedPart, since an object can pass on the
 * layers of one part and be met on another. Casts give the hit as a fraction of the way from start
 * to end, with a world point, a unit normal, the collider and its Bullet object. Nothing is kept
 * between calls: each query gathers its result in a local callback or a Nearest.
 */
#include "engine/physics/Queries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"

namespace engine {
namespace {

using bullet::toBt;
using bullet::toVec3;

// Screens a whole object before its shape is tested. A compound passes when at least one of its
// layers is wanted, so this alone does not admit the part that gets hit.
bool admits(const QueryFilter& filter, const btBroadphaseProxy& proxy) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (&object == filter.ignore) return false;
    if (CollisionFilter::isTrigger(object) && !filter.hitTriggers) return false;
    return (CollisionFilter::layersOf(object) & filter.layers) != 0;
}

// A body's compound holds colliders on several layers: check the one that was hit.
Collider* admittedPart(const QueryFilter& filter, const btCollisionObject& object,
                       const btCollisionWorld::LocalShapeInfo* part) {
    // For a hit on a compound Bullet puts the child's index in m_triangleIndex; a hit without part
    // info is looked up as part 0.
    Collider* collider = CollisionFilter::colliderOf(object, part ? part->m_triangleIndex : 0);
    if (!collider || !(filter.layers & layerBit(collider->gameObject().layer()))) return nullptr;
    return collider;
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestRayResultCallback(from, to), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return admits(filter, *proxy); }

    // Returning the old fraction for a refused part leaves the ray at its current reach, so
    // colliders behind that part can still be found. The collider is stored just before the base
    // class stores the fraction, point data and object, which keeps them all about the same hit.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        Collider* part = admittedPart(filter, *result.m_collisionObject, result.m_localShapeInfo);
        if (!part) return m_closestHitFraction;
        collider = part;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }

    // Held by reference, so the filter must outlive the callback; the callbacks here are locals of
    // the query that received it.
    const QueryFilter& filter;
    Collider* collider = nullptr;
};

struct ShapeCallback : btCollisionWorld::ClosestConvexResultCallback {
    ShapeCallback(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestConvexResultCallback(from, to), filter(f), motion(to - from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return admits(filter, *proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        // A fraction of practically zero means the shape already touched this object where the
        // sweep began.
        if (filter.skipStartOverlaps && result.m_hitFraction <= 1e-6f) return m_closestHitFraction;
        // Keeps only surfaces the sweep moves against. Moving (0, -2, 0) onto a floor with normal
        // (0, 1, 0) gives a dot of -2 and counts; sliding past a wall with normal (1, 0, 0) gives
        // 0 and is skipped. The normal must be in world space first, as the motion is.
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
        // Distance is negative while shapes overlap: -0.03 is a depth of 0.03. As depth starts at
        // 0, points that merely touch or are apart never register, and only the deepest one
        // remains.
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

// Where the segment from -> to (local to the box) enters a box of half extents `half`:
// the fraction along it and the face's axis and side. None when it misses, and when it
// starts inside, as Bullet's ray tests do.
struct Entry {
    float fraction;
    int axis;
    float side;
};

// Clips the segment against the box's three pairs of faces; the last pair to be entered gives the
// face hit. With x going from -3 to 3 and a half extent of 1, x enters at 2/6 and leaves at 4/6,
// so the fraction is 1/3 on the -1 side.
std::optional<Entry> enterBox(const btVector3& from, const btVector3& to, const btVector3& half) {
    const btVector3 d = to - from;
    float enter = -1e30f, exit = 1e30f;
    Entry entry{0.f, -1, 0.f};
    for (int a = 0; a < 3; ++a) {
        // Parallel to this pair of faces, where dividing would blow up: the segment is either
        // outside for its whole length or not limited by this axis.
        if (std::abs(d[a]) < 1e-12f) {
            if (from[a] < -half[a] || from[a] > half[a]) return std::nullopt;
            continue;
        }
        const float inv = 1.f / d[a];
        float near = (-half[a] - from[a]) * inv, far = (half[a] - from[a]) * inv;
        const float side = d[a] > 0.f ? -1.f : 1.f;
        // Travelling towards negative coordinates meets the positive face first.
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            entry.axis = a;
            entry.side = side;
        }
        exit = std::min(exit, far);
        // One axis is left before another is entered, so the line passes the box by.
        if (enter > exit) return std::nullopt;
    }
    // No axis was entered when the segment has no length; a negative value means a start inside or
    // a box behind, and above 1 the segment ends too soon. Starting exactly on a face, at 0, is a
    // hit.
    if (entry.axis < 0 || enter < 0.f || enter > 1.f) return std::nullopt;
    entry.fraction = enter;
    return entry;
}

struct Nearest {
    // Beyond the 0 to 1 of a real hit, so the first offer is taken. On a tie the earlier offer
    // stays.
    float fraction = 2.f;
    btVector3 normal{0, 0, 0};
    Collider* collider = nullptr;
    const btCollisionObject* object = nullptr;

    void offer(float f, const btVector3& n, Collider* c, const btCollisionObject& o) {
        if (f >= fraction) return;
        fraction = f;
        normal = n;
        collider = c;
        object = &o;
    }
};

// One shape of `object`, placed at `place`, standing for `collider`.
void castAtShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& place,
                 Collider* collider, const btVector3& from, const btVector3& to, Nearest& nearest) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(shape);
        // Moving the segment into the box's frame turns and shifts it without scaling, so the
        // fraction holds in the world too; only the normal has to be rotated back.
        const auto entry = enterBox(place.invXform(from), place.invXform(to), box.getHalfExtentsWithMargin());
        if (!entry) return;
        btVector3 local(0, 0, 0);
        local[entry->axis] = entry->side;
        nearest.offer(entry->fraction, place.getBasis() * local, collider, object);
        return;
    }
    // This plain callback knows nothing of the filter, so the caller must have admitted the
    // collider already.
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(&object),
                                    &shape, place, callback);
    if (callback.hasHit()) nearest.offer(callback.m_closestHitFraction, callback.m_hitNormalWorld, collider, object);
}

}  // namespace

std::optional<QueryHit> castRayAmong(std::span<const btCollisionObject* const> objects, const Vec3& origin,
                                     const Vec3& end, const QueryFilter& filter) {
    const btVector3 from = toBt(origin), to = toBt(end);
    // The box around the whole segment lets objects away from it be dropped before their shapes
    // are looked at.
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    Nearest nearest;
    for (const btCollisionObject* object : objects) {
        // The broadphase handle is dereferenced, so listed objects must currently be in a world.
        if (!boundsTouch(*object, lo, hi) || !admits(filter, *object->getBroadphaseHandle())) continue;
        const btCollisionShape& shape = *object->getCollisionShape();
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            if (Collider* collider = admittedPart(filter, *object, nullptr))
                castAtShape(*object, shape, object->getWorldTransform(), collider, from, to, nearest);
            continue;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        // Children are cast at one by one, so a child on an unwanted layer is left out and cannot
        // hide one behind it.
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            // Carries the child's index the way Bullet reports it, for admittedPart to read.
            btCollisionWorld::LocalShapeInfo part{i, i};
            Collider* collider = admittedPart(filter, *object, &part);
            if (!collider) continue;
            castAtShape(*object, *compound.getChildShape(i), object->getWorldTransform() * compound.getChildTransform(i),
                        collider, from, to, nearest);
        }
    }
    if (!nearest.collider) return std::nullopt;
    // Fractions from all the shapes are along this same segment: 0.25 of a 10 m ray is 2.5 m from
    // its start.
    const btVector3 point = from.lerp(to, nearest.fraction);
    return QueryHit{nearest.fraction, toVec3(point), toVec3(nearest.normal.normalized()), nearest.collider,
                    nearest.object};
}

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
    // Both ends have the same identity rotation, so the shape slides along world axes without
    // turning.
    const btTransform start(btQuaternion::getIdentity(), toBt(from));
    const btTransform end(btQuaternion::getIdentity(), toBt(to));
    world.convexSweepTest(&shape, start, end, callback);
    if (!callback.hasHit() || !callback.collider) return std::nullopt;
    // The point is where the surfaces meet, not the shape's centre, which at that moment is at the
    // fraction between from and to.
    return QueryHit{callback.m_closestHitFraction, toVec3(callback.m_hitPointWorld),
                    toVec3(callback.m_hitNormalWorld.normalized()), callback.collider,
                    callback.m_hitCollisionObject};
}

std::optional<Vec3> deepestPenetration(btCollisionWorld& world, btCollisionObject& object,
                                       const QueryFilter& filter) {
    PenetrationCallback callback(object, filter);
    world.contactTest(&object, callback);
    if (callback.depth <= 0.f) return std::nullopt;
    // Moving the object by this vector undoes its deepest overlap only; shallower ones in other
    // directions may remain.
    return toVec3(callback.push * callback.depth);
}

}  // namespace engine
