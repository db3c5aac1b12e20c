/*
 * Extends Bullet's tree broadphase with a separate tree of static triggers for each layer.
 * createProxy() decides where a proxy lives and marks it by its stage, which destroyProxy() and
 * setAabb() read to take the matching path. Pairs are sought from both sides: other proxies search
 * the trigger trees their layers meet, and an added or moved trigger searches Bullet's own sets.
 * occupied_ tracks which trees hold something, and changed_ which ones tree() must rebuild before
 * the next search.
 */
#include "engine/physics/TriggerBroadphase.h"

#include <bit>
#include <new>

#include "engine/physics/CollisionFilter.h"

namespace engine {
namespace {

// Pairs `proxy` with each leaf a tree walk reaches.
struct Pairing : btDbvt::ICollide {
    btDbvtBroadphase& broadphase;
    btDbvtProxy& proxy;
    Pairing(btDbvtBroadphase& b, btDbvtProxy& p) : broadphase(b), proxy(p) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        if (other == &proxy) return;
        // A pair that is already in the cache is not added twice, so searching again is harmless.
        broadphase.m_paircache->addOverlappingPair(&proxy, other);
        // Bullet's cleanup uses this count to decide how many pairs to check in a step.
        ++broadphase.m_newpairs;
    }
};

struct RayVisit : btDbvt::ICollide {
    btBroadphaseRayCallback& callback;
    explicit RayVisit(btBroadphaseRayCallback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};

struct BoundsVisit : btDbvt::ICollide {
    btBroadphaseAabbCallback& callback;
    explicit BoundsVisit(btBroadphaseAabbCallback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};

// Exact comparison suffices: the volume stays bit for bit the same when Bullet leaves the leaf
// alone.
bool sameVolume(const btDbvtVolume& a, const btDbvtVolume& b) { return a.Mins() == b.Mins() && a.Maxs() == b.Maxs(); }

// The lowest layer set: a mask of binary 1100 gives 2. An empty mask would give an index past the
// trees, which isStaticTrigger() rules out.
int layerOf(const btCollisionObject& object) { return std::countr_zero(CollisionFilter::layersOf(object)); }

}  // namespace

bool TriggerBroadphase::isStaticTrigger(const btCollisionObject& object) {
    return CollisionFilter::isTrigger(object) && CollisionFilter::motionOf(object) == CollisionFilter::Motion::Static &&
           CollisionFilter::layersOf(object) != 0;
}

btBroadphaseProxy* TriggerBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                  void* object, int group, int mask, btDispatcher* dispatcher) {
    if (!isStaticTrigger(*static_cast<const btCollisionObject*>(object))) {
        auto* proxy = static_cast<btDbvtProxy*>(
            btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, object, group, mask, dispatcher));
        // The base class has looked only in its own sets, so the trigger trees are searched here.
        pairWithTriggers(*proxy);
        return proxy;
    }
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabbMin, aabbMax, object, group, mask);
    proxy->stage = kTriggerStage;
    // The counter is shared with Bullet's own proxies, because the pair cache tells proxies apart
    // by this id.
    proxy->m_uniqueId = ++m_gid;
    const int layer = layerOf(*static_cast<const btCollisionObject*>(object));
    proxy->leaf = triggers_[layer].insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    occupied_ |= layerBit(layer);
    changed_ |= layerBit(layer);
    pairWithBodies(*proxy);
    return proxy;
}

void TriggerBroadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (proxy->stage != kTriggerStage) return btDbvtBroadphase::destroyProxy(absproxy, dispatcher);
    // The layer is read from the object again, so it must not change while the proxy exists, or
    // the leaf would be sought in the wrong tree.
    const int layer = layerOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    triggers_[layer].remove(proxy->leaf);
    if (triggers_[layer].empty()) occupied_ &= ~layerBit(layer);
    changed_ |= layerBit(layer);
    // Pairs go before the memory does, or the cache would keep pointers to a freed proxy.
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    btAlignedFree(proxy);
    m_needcleanup = true;
}

void TriggerBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (proxy->stage == kTriggerStage) {
        btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
        const int layer = layerOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // The leaf takes the exact bounds without a margin, so each call searches for pairs again.
        triggers_[layer].update(proxy->leaf, volume);
        proxy->m_aabbMin = aabbMin;
        proxy->m_aabbMax = aabbMax;
        changed_ |= layerBit(layer);
        pairWithBodies(*proxy);
        return;
    }
    // Bullet looks for new pairs when the bounds leave their fattened volume, or when a
    // proxy that had settled among the fixed ones moves again.
    const bool settled = proxy->stage == STAGECOUNT;
    // Copied, because the base call below may overwrite the leaf's volume.
    const btDbvtVolume before = proxy->leaf->volume;
    btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
    if (settled || !sameVolume(before, proxy->leaf->volume)) pairWithTriggers(*proxy);
}

LayerMask TriggerBroadphase::treesMet(const btDbvtProxy& proxy) const {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (CollisionFilter::motionOf(object) == CollisionFilter::Motion::Static) return 0;  // static meets static never
    LayerMask met = 0;
    // Each turn clears the lowest bit: binary 0110 becomes 0100, then 0. A body with several
    // layers meets what any of them meets.
    for (LayerMask own = CollisionFilter::layersOf(object); own != 0; own &= own - 1)
        met |= filter_.meeting(std::countr_zero(own));
    return met & occupied_;
}

const btDbvt& TriggerBroadphase::tree(int layer) {
    // Triggers come a zone at a time, in the order of their roads, which inserting one by
    // one makes a poor tree of.
    if (changed_ & layerBit(layer)) triggers_[layer].optimizeTopDown();
    // Clearing the bit here means a batch of changes costs one rebuild, at the next search.
    changed_ &= ~layerBit(layer);
    return triggers_[layer];
}

void TriggerBroadphase::pairWithTriggers(btDbvtProxy& proxy) {
    Pairing pairing(*this, proxy);
    for (LayerMask trees = treesMet(proxy); trees != 0; trees &= trees - 1) {
        const btDbvt& t = tree(std::countr_zero(trees));
        t.collideTVNoStackAlloc(t.m_root, proxy.leaf->volume, stack_, pairing);
    }
    m_needcleanup = true;
}

void TriggerBroadphase::pairWithBodies(btDbvtProxy& trigger) {
    Pairing pairing(*this, trigger);
    // The sets hold Bullet's moving and settled proxies, so a trigger placed over a resting body
    // finds it too.
    for (const btDbvt& set : m_sets) set.collideTV(set.m_root, trigger.leaf->volume, pairing);
    m_needcleanup = true;
}

void TriggerBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                                const btVector3& aabbMin, const btVector3& aabbMax) {
    btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
    if (!raysSeeTriggers_) return;
    RayVisit visit(callback);
    for (LayerMask trees = occupied_; trees != 0; trees &= trees - 1) {
        const btDbvt& t = tree(std::countr_zero(trees));
        // The reach is read again for each tree, so a callback that shortens it narrows the later
        // walks.
        t.rayTestInternal(t.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse, callback.m_signs,
                          callback.m_lambda_max, aabbMin, aabbMax, stack_, visit);
    }
}

void TriggerBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    BoundsVisit visit(callback);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    // Unlike rays, bounds queries visit the triggers whatever raysSeeTriggers_ says.
    for (LayerMask trees = occupied_; trees != 0; trees &= trees - 1) {
        const btDbvt& t = tree(std::countr_zero(trees));
        t.collideTVNoStackAlloc(t.m_root, bounds, stack_, visit);
    }
}

}  // namespace engine
