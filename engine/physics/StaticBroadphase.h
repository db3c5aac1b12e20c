#pragma once
// Bullet's tree broadphase, except that static colliders live in trees of their own, one
// for the solids and one for the triggers of each layer, instead of among everything.
//
// - A static collider pairs only with what its layer meets, and a static solid only with
//   a body the physics moves or with a trigger: a kinematic car never pairs with the
//   road. Kept with the rest, every moving object walked past them all on each step,
//   though most could never pair with it.
// - So a moving object that comes out of its fattened bounds (when Bullet looks for its
//   new pairs) also looks in the static trees it can pair in, and in no other. A static
//   collider that is added or moved looks for what it overlaps among the moving and the
//   settled objects of Bullet's own trees. Pairs go to the one pair cache, and Bullet's
//   cleanup drops them once the bounds part, as it does every other pair.
// - A moving trigger that meets no static solid lets its volume run ahead of it, so it
//   looks for pairs a fraction as often: the dispatcher decides from the exact shapes.
// - Rays and swept shapes look in every solid tree, and in the trigger trees only while
//   casts see triggers; bounds queries look in all.
// Internal to physics.
#include <array>
#include <cstdint>

#include <btBulletCollisionCommon.h>

#include "engine/physics/LayerMask.h"

namespace engine {

class CollisionFilter;

class StaticBroadphase : public btDbvtBroadphase {
public:
    explicit StaticBroadphase(const CollisionFilter& filter) : filter_(filter) {}
    ~StaticBroadphase() override = default;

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
    // One bit a tree: the solids of layer i are tree i, the triggers tree kLayerCount + i.
    using Trees = std::uint64_t;
    // The stage that marks a proxy of a static tree; Bullet's own run 0 to STAGECOUNT.
    static constexpr int kStaticStage = STAGECOUNT + 1;

    static int treeOf(const btCollisionObject& object);
    // The static trees a moving proxy can pair in.
    Trees treesMet(const btDbvtProxy& proxy) const;
    // Tree `index`, rebuilt first if colliders came, went or moved since it was last built.
    const btDbvt& tree(int index);
    void walk(Trees trees, const btDbvtVolume& volume, btDbvt::ICollide& visit);
    void pairWithStatic(btDbvtProxy& proxy);
    void pairWithMoving(btDbvtProxy& fixed);

    const CollisionFilter& filter_;
    std::array<btDbvt, 2 * kLayerCount> trees_;
    Trees occupied_ = 0;  // trees holding something
    Trees changed_ = 0;   // trees changed since they were built
    bool raysSeeTriggers_ = false;
    btAlignedObjectArray<const btDbvtNode*> stack_;  // kept for its room
};

}  // namespace engine
