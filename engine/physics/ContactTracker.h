#pragma once
// Which pairs of colliders touch from one step to the next, and the enter and exit calls
// that follow. Pairs are ordered by the colliders' registration numbers, so the calls go
// out in the same order on every run. Internal to physics.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/CollisionListener.h"

class btPersistentManifold;

namespace engine {

class Collider;
class TriggerDispatcher;

class ContactTracker {
public:
    // Reads the pairs touching after a step off Bullet's contact manifolds and the
    // dispatcher's box overlaps, and calls the listeners of the pairs that began or ended.
    void afterStep(TriggerDispatcher& dispatcher);
    // `collider` is going away: the colliders it overlapped hear their exits now.
    void forget(Collider& collider);

private:
    struct Pair {
        Collider* a;  // the one registered first
        Collider* b;
        std::uint64_t keyA, keyB;
        bool trigger;
        bool announced;  // its enter has gone out
        const btPersistentManifold* manifold;  // during afterStep only
    };
    struct Event {
        Ref<Collider> a, b;
        std::uint64_t keyA, keyB;
        bool trigger;
        bool enter;
        Collision forA, forB;
    };

    static Vec3 velocityBeforeStep(const Collider& collider);
    void collect(TriggerDispatcher& dispatcher);
    void add(Collider* c0, Collider* c1, const btPersistentManifold* manifold);
    Event enterEvent(const Pair& pair) const;
    Pair* find(std::uint64_t keyA, std::uint64_t keyB);
    void deliver(Event& event);

    std::vector<Pair> touching_;  // sorted by keys
    std::vector<Pair> found_;
    std::vector<Pair> merged_;
    std::vector<Event> events_;
};

}  // namespace engine
