#include "engine/physics/TriggerDispatcher.h"

#include <cmath>

#include "engine/physics/CollisionFilter.h"

namespace engine {
namespace {

// Keeps the cross axes of nearly parallel edges from reading as separating.
constexpr btScalar kParallel = 1e-6f;

using Box = TriggerDispatcher::Box;

bool boxOf(const btCollisionShape& shape, const btTransform& frame, Box& box) {
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    box = {frame, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()};
    return true;
}

// The separating axis test of two oriented boxes: their three face normals each and the
// nine crossings of their edges. Touching counts as overlapping.
bool overlap(const Box& a, const Box& b) {
    const btMatrix3x3& A = a.frame.getBasis();
    // b's axes in a's frame, and b's centre there.
    const btMatrix3x3 R = A.transposeTimes(b.frame.getBasis());
    const btVector3 t = (b.frame.getOrigin() - a.frame.getOrigin()) * A;
    btMatrix3x3 Q;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Q[i][j] = std::abs(R[i][j]) + kParallel;
    const btVector3& ha = a.half;
    const btVector3& hb = b.half;
    for (int i = 0; i < 3; ++i)
        if (std::abs(t[i]) > ha[i] + Q[i].dot(hb)) return false;
    for (int j = 0; j < 3; ++j)
        if (std::abs(t.dot(R.getColumn(j))) > ha.dot(Q.getColumn(j)) + hb[j]) return false;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar ra = ha[i1] * Q[i2][j] + ha[i2] * Q[i1][j];
            const btScalar rb = hb[j1] * Q[i][j2] + hb[j2] * Q[i][j1];
            if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// The boxes an object is made of, with their parts; false if any shape is not a box.
bool boxesOf(const btCollisionObject& object, std::vector<Box>& boxes) {
    boxes.clear();
    const btCollisionShape& shape = *object.getCollisionShape();
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        boxes.emplace_back();
        return boxOf(shape, object.getWorldTransform(), boxes.back());
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    boxes.resize(static_cast<std::size_t>(compound.getNumChildShapes()));
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!boxOf(*compound.getChildShape(i), object.getWorldTransform() * compound.getChildTransform(i),
                   boxes[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(nearCallback);
}

void TriggerDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    overlaps_.clear();
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
}

void TriggerDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    auto& self = static_cast<TriggerDispatcher&>(dispatcher);
    if (!CollisionFilter::isTrigger(a) && !CollisionFilter::isTrigger(b)) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // Bullet keeps a contact it has made for as long as the point stays on the far side of
    // its normal, even with the shapes metres apart (a sphere leaving a box straight out the
    // way the point faces), until the broadphase gets round to dropping the pair; a trigger
    // asks whether the bounds still meet first.
    const bool apart = !TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax,
                                             pair.m_pProxy1->m_aabbMin, pair.m_pProxy1->m_aabbMax);
    if (apart || (a.checkCollideWith(&b) && b.checkCollideWith(&a) && self.overlapBoxes(a, b))) {
        // What Bullet made for the pair before has no say any more.
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    defaultNearCallback(pair, dispatcher, info);
}

bool TriggerDispatcher::overlapBoxes(const btCollisionObject& a, const btCollisionObject& b) {
    if (!boxesOf(a, boxesA_) || !boxesOf(b, boxesB_)) return false;
    for (std::size_t i = 0; i < boxesA_.size(); ++i)
        for (std::size_t j = 0; j < boxesB_.size(); ++j)
            if (overlap(boxesA_[i], boxesB_[j]))
                overlaps_.push_back({&a, static_cast<int>(i), &b, static_cast<int>(j)});
    return true;
}

}  // namespace engine
