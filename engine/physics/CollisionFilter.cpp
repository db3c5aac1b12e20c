/*
 * Packs an object's owner, kind, motion, trigger flag and layers into Bullet's user fields, and
 * reads them back to decide which pairs may meet. The static accessors depend on tagBody or
 * tagCollider having run on the object first. needBroadphaseCollision applies the cheap tests on
 * body and motion before it consults the symmetric layer matrix.
 */
#include "engine/physics/CollisionFilter.h"

#include <bit>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Tells which type the user pointer must be cast back to.
enum Kind { kNone = 0, kBody = 1, kCollider = 2 };
// Motion takes the two lowest bits (0 to 2), so the flag sits just above them: a kinematic trigger
// is stored as 1 | 4 = 5.
constexpr int kTriggerBit = 4;

void tag(btCollisionObject& object, void* owner, Kind kind, CollisionFilter::Motion motion,
         bool trigger, LayerMask layers) {
    object.setUserPointer(owner);
    object.setUserIndex3(kind);
    object.setUserIndex(static_cast<int>(motion) | (trigger ? kTriggerBit : 0));
    object.setUserIndex2(static_cast<int>(layers));
}

}  // namespace

CollisionFilter::CollisionFilter() {
    for (LayerMask& m : meets_) m = kAllLayers;
}

void CollisionFilter::tagBody(btCollisionObject& object, Rigidbody& body, Motion motion,
                              LayerMask layers) {
    tag(object, &body, kBody, motion, false, layers);
}

void CollisionFilter::tagCollider(btCollisionObject& object, Collider& collider, Motion motion,
                                  bool trigger, LayerMask layers) {
    tag(object, &collider, kCollider, motion, trigger, layers);
}

// A collider's body is looked up at the time of the call, so a changed attachment needs no new tag
// for this.
Rigidbody* CollisionFilter::bodyOf(const btCollisionObject& object) {
    switch (object.getUserIndex3()) {
        case kBody: return static_cast<Rigidbody*>(object.getUserPointer());
        case kCollider: return static_cast<Collider*>(object.getUserPointer())->attachedRigidbody();
        default: return nullptr;
    }
}

// The part index counts only for a body's compound; a collider with its own object ignores it.
Collider* CollisionFilter::colliderOf(const btCollisionObject& object, int part) {
    switch (object.getUserIndex3()) {
        case kBody: return static_cast<Rigidbody*>(object.getUserPointer())->part(part);
        case kCollider: return static_cast<Collider*>(object.getUserPointer());
        default: return nullptr;
    }
}

CollisionFilter::Motion CollisionFilter::motionOf(const btCollisionObject& object) {
    return static_cast<Motion>(object.getUserIndex() & 3);
}

bool CollisionFilter::isTrigger(const btCollisionObject& object) {
    return (object.getUserIndex() & kTriggerBit) != 0;
}

LayerMask CollisionFilter::layersOf(const btCollisionObject& object) {
    return static_cast<LayerMask>(object.getUserIndex2());
}

bool CollisionFilter::layersMeet(LayerMask a, LayerMask b) const {
    // Only a's own layers, mostly one: the broadphase asks this for every new pair.
    for (LayerMask left = a; left != 0; left &= left - 1)
        if (meets_[std::countr_zero(left)] & b) return true;
    return false;
}

// Both rows are written because layersMeet reads only the rows of its first argument; with one
// alone the answer would depend on the order of the pair.
void CollisionFilter::setMeet(int a, int b, bool meet) {
    if (meet) {
        meets_[a] |= layerBit(b);
        meets_[b] |= layerBit(a);
    } else {
        meets_[a] &= ~layerBit(b);
        meets_[b] &= ~layerBit(a);
    }
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& objectA = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& objectB = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (objectA.getUserIndex3() == kNone || objectB.getUserIndex3() == kNone) return false;
    // The parts of one body, and the triggers riding on it, never meet each other.
    const Rigidbody* bodyA = bodyOf(objectA);
    // Two static colliders both have a null body, which must not count as a shared one.
    if (bodyA && bodyA == bodyOf(objectB)) return false;
    const Motion motionA = motionOf(objectA), motionB = motionOf(objectB);
    if (motionA == Motion::Static && motionB == Motion::Static) return false;
    // Solid pairs matter only when one side can be pushed.
    const bool anyTrigger = isTrigger(objectA) || isTrigger(objectB);
    // A trigger needs no dynamic partner, so a kinematic body still meets a static trigger; two
    // static objects were already turned away above.
    if (!anyTrigger && motionA != Motion::Dynamic && motionB != Motion::Dynamic) return false;
    return layersMeet(layersOf(objectA), layersOf(objectB));
}

}  // namespace engine
