#pragma once
// Bullet's tree broadphase, except that static trigger volumes live in trees of their
// own, one per layer, instead of in the tree of static scenery.
//
// - A trigger that does not move answers only what its layer meets; kept with the
//   scenery, every moving body walked past it on each step and every ray walked past it
//   too, though neither could ever pair with it or see it.
// - So a moving object that comes out of its fattened bounds (when Bullet looks for its
//   new pairs) also looks in the trigger trees of the layers it meets, and nowhere else.
//   A trigger that is added or moved looks for what it overlaps among the objects of
//   Bullet's own trees. Pairs go to the same pair cache, and Bullet's cleanup drops them
//   once the bounds part, as it does every other pair.
// - Rays and swept shapes look in the trigger trees only while casts see triggers.
// Internal to physics.
#include <array>

#include <btBulletCollisionCommon.h>

#include "engine/physics/LayerMask.h"

namespace engine {

class CollisionFilter;

class TriggerBroadphase : public btDbvtBroadphase {
public:
    explicit TriggerBroadphase(const CollisionFilter& filter) : filter_(filter) {}
    ~TriggerBroadphase() override = default;

    void setRaysSeeTriggers(bool see) { raysSeeTriggers_ = see; }

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* object,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;

private:
    // The stage that marks a proxy as living in a trigger tree; Bullet's run 0 to STAGECOUNT.
    static constexpr int kTriggerStage = STAGECOUNT + 1;

    static bool isStaticTrigger(const btCollisionObject& object);
    // The trigger trees a moving proxy can pair in.
    LayerMask treesMet(const btDbvtProxy& proxy) const;
    // The tree of `layer`, rebuilt first if triggers came, went or moved since it was last built.
    const btDbvt& tree(int layer);
    void pairWithTriggers(btDbvtProxy& proxy);
    void pairWithBodies(btDbvtProxy& trigger);

    const CollisionFilter& filter_;
    std::array<btDbvt, kLayerCount> triggers_;
    LayerMask occupied_ = 0;  // layers whose trigger tree holds something
    LayerMask changed_ = 0;   // layers whose trigger tree changed since it was built
    bool raysSeeTriggers_ = false;
    btAlignedObjectArray<const btDbvtNode*> stack_;  // kept for its room
};

}  // namespace engine
