#include "engine/physics/StaticBroadphase.h"

#include <bit>
#include <new>

#include "engine/physics/CollisionFilter.h"

namespace engine {
namespace {

using Motion = CollisionFilter::Motion;

constexpr std::uint64_t kSolidTrees = kAllLayers;
// Bullet builds groups of up to this many leaves by pairing them closest first, which
// takes the cube of their number: a few it is.
constexpr int kBottomUpBelow = 8;
// How far ahead a moving trigger's volume runs, in halves of its size along each axis.
constexpr btScalar kTriggerLead = 0.5f;
constexpr std::uint64_t kTriggerTrees = kSolidTrees << kLayerCount;

std::uint64_t bit(int tree) { return std::uint64_t{1} << tree; }

const btCollisionObject& objectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

// Pairs `proxy` with each leaf a tree walk reaches.
struct Pairing : btDbvt::ICollide {
    btDbvtBroadphase& broadphase;
    btDbvtProxy& proxy;
    Pairing(btDbvtBroadphase& b, btDbvtProxy& p) : broadphase(b), proxy(p) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        if (other == &proxy) return;
        broadphase.m_paircache->addOverlappingPair(&proxy, other);
        ++broadphase.m_newpairs;
    }
};

template <class Callback>
struct Visit : btDbvt::ICollide {
    Callback& callback;
    explicit Visit(Callback& c) : callback(c) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};

bool sameVolume(const btDbvtVolume& a, const btDbvtVolume& b) { return a.Mins() == b.Mins() && a.Maxs() == b.Maxs(); }

}  // namespace

int StaticBroadphase::treeOf(const btCollisionObject& object) {
    const int layer = std::countr_zero(CollisionFilter::layersOf(object));
    return CollisionFilter::isTrigger(object) ? kLayerCount + layer : layer;
}

btBroadphaseProxy* StaticBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                 void* client, int group, int mask, btDispatcher* dispatcher) {
    const auto& object = *static_cast<const btCollisionObject*>(client);
    if (CollisionFilter::motionOf(object) != Motion::Static || CollisionFilter::layersOf(object) == 0) {
        auto* proxy = static_cast<btDbvtProxy*>(
            btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, client, group, mask, dispatcher));
        pairWithStatic(*proxy);
        return proxy;
    }
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabbMin, aabbMax, client, group, mask);
    proxy->stage = kStaticStage;
    proxy->m_uniqueId = ++m_gid;
    const int index = treeOf(object);
    proxy->leaf = trees_[index].insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    occupied_ |= bit(index);
    changed_ |= bit(index);
    pairWithMoving(*proxy);
    return proxy;
}

void StaticBroadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (proxy->stage != kStaticStage) {
        btDbvtBroadphase::destroyProxy(absproxy, dispatcher);
        return;
    }
    const int index = treeOf(objectOf(*proxy));
    trees_[index].remove(proxy->leaf);
    if (trees_[index].empty()) occupied_ &= ~bit(index);
    changed_ |= bit(index);
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    btAlignedFree(proxy);
    m_needcleanup = true;
}

void StaticBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                               btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (proxy->stage == kStaticStage) {
        btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
        const int index = treeOf(objectOf(*proxy));
        trees_[index].update(proxy->leaf, volume);
        proxy->m_aabbMin = aabbMin;
        proxy->m_aabbMax = aabbMax;
        changed_ |= bit(index);
        pairWithMoving(*proxy);
        return;
    }
    // Bullet looks for new pairs when the bounds leave their fattened volume, or when a
    // proxy that had settled among the fixed ones moves again.
    const bool settled = proxy->stage == STAGECOUNT;
    const btDbvtVolume before = proxy->leaf->volume;
    // A trigger that meets no static solid pairs only with triggers and bodies, whose pairs
    // with it are settled by the dispatcher's tests and reach no solver: its volume may run
    // ahead of it, so it looks for pairs a fraction as often.
    if (CollisionFilter::isTrigger(objectOf(*proxy)) && !(treesMet(*proxy) & kSolidTrees)) m_prediction = kTriggerLead;
    btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
    m_prediction = 0.f;
    if (settled || !sameVolume(before, proxy->leaf->volume)) pairWithStatic(*proxy);
}

StaticBroadphase::Trees StaticBroadphase::treesMet(const btDbvtProxy& proxy) const {
    const btCollisionObject& object = objectOf(proxy);
    const Motion motion = CollisionFilter::motionOf(object);
    LayerMask met = 0;
    for (LayerMask own = CollisionFilter::layersOf(object); own != 0; own &= own - 1)
        met |= filter_.meeting(std::countr_zero(own));
    Trees trees = Trees{met} << kLayerCount;
    // Static solids only matter to what they can push back or to a trigger.
    if (motion == Motion::Dynamic || CollisionFilter::isTrigger(object)) trees |= met;
    return trees & occupied_;
}

const btDbvt& StaticBroadphase::tree(int index) {
    // Colliders come a region or a zone at a time, in the order their builders made them,
    // which inserting one by one makes a poor tree of.
    if (changed_ & bit(index)) trees_[index].optimizeTopDown(kBottomUpBelow);
    changed_ &= ~bit(index);
    return trees_[index];
}

void StaticBroadphase::walk(Trees trees, const btDbvtVolume& volume, btDbvt::ICollide& visit) {
    for (; trees != 0; trees &= trees - 1) {
        const btDbvt& t = tree(std::countr_zero(trees));
        t.collideTVNoStackAlloc(t.m_root, volume, stack_, visit);
    }
}

void StaticBroadphase::pairWithStatic(btDbvtProxy& proxy) {
    Pairing pairing(*this, proxy);
    walk(treesMet(proxy), proxy.leaf->volume, pairing);
    m_needcleanup = true;
}

void StaticBroadphase::pairWithMoving(btDbvtProxy& fixed) {
    Pairing pairing(*this, fixed);
    for (const btDbvt& set : m_sets) set.collideTV(set.m_root, fixed.leaf->volume, pairing);
    m_needcleanup = true;
}

void StaticBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                               const btVector3& aabbMin, const btVector3& aabbMax) {
    btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
    Visit<btBroadphaseRayCallback> visit(callback);
    for (Trees trees = occupied_ & (raysSeeTriggers_ ? ~Trees{0} : kSolidTrees); trees != 0; trees &= trees - 1) {
        const btDbvt& t = tree(std::countr_zero(trees));
        t.rayTestInternal(t.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse, callback.m_signs,
                          callback.m_lambda_max, aabbMin, aabbMax, stack_, visit);
    }
}

void StaticBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    Visit<btBroadphaseAabbCallback> visit(callback);
    walk(occupied_, btDbvtVolume::FromMM(aabbMin, aabbMax), visit);
}

}  // namespace engine
