/*
 * Turns the contacts a physics step leaves behind into enter and exit calls on components.
 * afterStep gathers the touching pairs into found_, merges them with the last step's touching_,
 * and queues an event for each pair that needs an enter or a trigger exit; the events go out once
 * touching_ holds the new state. forget works outside that cycle and drops a collider's pairs at
 * once. The merge and the binary search in find both rest on touching_ being sorted by its two
 * keys, with the lower serial first. Solid pairs get an enter but no exit call.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerDispatcher.h"
#include "engine/physics/TriggerListener.h"

namespace engine {
namespace {

// By keyA, then keyB, so (3, 9) comes before (4, 1). Sorting, merging and searching must share
// this one order.
auto keyOrder = [](const auto& x, const auto& y) {
    return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
};

// Calls `call` on each enabled listener on the collider's object and on its body's
// object, while `alive` still holds.
template <class Listener, class Alive, class Call>
void tell(Collider& self, Alive&& alive, Call&& call) {
    GameObject* holders[2] = {&self.gameObject(), nullptr};
    // When the body sits on the collider's own object the second holder stays null, or its
    // listeners would be called twice.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != holders[0])
        holders[1] = &body->gameObject();
    // The targets are gathered before the first call, since a call may add or remove components
    // and upset the lists being walked.
    std::vector<Ref<Component>> targets;
    for (GameObject* holder : holders) {
        if (!holder) continue;
        for (const auto& c : holder->components())
            if (dynamic_cast<Listener*>(c.get())) targets.emplace_back(c.get());
    }
    for (const Ref<Component>& target : targets) {
        Component* c = target.get();
        // Tested again before each call: an earlier listener may have disabled this one or ended
        // the pair.
        if (!c || !c->isActiveAndEnabled() || !alive()) continue;
        call(*dynamic_cast<Listener*>(c));
    }
}

}  // namespace

// Puts the pair in serial order, so serials 7 and 3 give a = 3 and b = 7 whichever way Bullet
// reports them, and the same two colliders get the same keys on each step.
void ContactTracker::add(Collider* c0, Collider* c1, const btPersistentManifold* manifold) {
    Collider* a = c0->serial_ < c1->serial_ ? c0 : c1;
    Collider* b = a == c0 ? c1 : c0;
    found_.push_back({a, b, a->serial_, b->serial_, a->isTrigger() || b->isTrigger(), false, manifold});
}

void ContactTracker::collect(TriggerDispatcher& dispatcher) {
    found_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        Collider* last0 = nullptr;
        Collider* last1 = nullptr;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& point = m->getContactPoint(j);
            Collider* c0 = CollisionFilter::colliderOf(*m->getBody0(), point.m_index0);
            Collider* c1 = CollisionFilter::colliderOf(*m->getBody1(), point.m_index1);
            // One manifold can hold points of several collider pairs when an object is a compound.
            // This skips runs of the same pair; repeats further apart go in the sort and unique
            // below.
            if (!c0 || !c1 || c0 == c1 || (c0 == last0 && c1 == last1)) continue;
            last0 = c0;
            last1 = c1;
            add(c0, c1, m);
        }
    }
    for (const TriggerDispatcher::Overlap& o : dispatcher.overlaps()) {
        Collider* c0 = CollisionFilter::colliderOf(*o.object0, o.part0);
        Collider* c1 = CollisionFilter::colliderOf(*o.object1, o.part1);
        if (c0 && c1 && c0 != c1) add(c0, c1, nullptr);
    }
    // Stable, so of equal pairs the one found first survives unique: an entry with a manifold wins
    // over an overlap entry, which has none.
    std::stable_sort(found_.begin(), found_.end(), keyOrder);
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Pair& x, const Pair& y) { return x.keyA == y.keyA && x.keyB == y.keyB; }),
                 found_.end());
}

void ContactTracker::afterStep(TriggerDispatcher& dispatcher) {
    collect(dispatcher);
    merged_.clear();
    events_.clear();
    auto ended = [&](const Pair& p) {
        if (p.trigger && p.announced)
            events_.push_back({p.a, p.b, p.keyA, p.keyB, true, false, {}, {}});
    };
    std::size_t i = 0, k = 0;
    while (i < touching_.size() || k < found_.size()) {
        // Both lists are sorted, so one walk tells the three cases apart. With touching_ 1-2, 1-5
        // and found_ 1-5, 2-3: 1-2 has ended, 1-5 goes on, 2-3 is new.
        if (k == found_.size() || (i < touching_.size() && keyOrder(touching_[i], found_[k]))) {
            ended(touching_[i++]);
        } else if (i == touching_.size() || keyOrder(found_[k], touching_[i])) {
            merged_.push_back(found_[k++]);
        } else {
            Pair p = found_[k++];
            const Pair& old = touching_[i++];
            // A pair that changed between trigger and solid counts as ended and begun again, so
            // announced stays false and a new enter follows.
            if (old.trigger == p.trigger) p.announced = old.announced;
            else ended(old);
            merged_.push_back(p);
        }
    }
    // Enters are queued after the exits, and by announced rather than by newness, so a lasting
    // pair whose enter has not gone out gets one here.
    for (const Pair& p : merged_)
        if (!p.announced) events_.push_back(enterEvent(p));
    touching_.swap(merged_);
    // The manifolds belong to Bullet and may not outlive the next step; the events already hold
    // copies of the contact points.
    for (Pair& p : touching_) p.manifold = nullptr;

    // Calls may disable colliders, which comes back here through forget().
    std::vector<Event> events = std::move(events_);
    events_.clear();
    for (Event& event : events) deliver(event);
}

// Copies what the listeners will be told before the first call can change it. Each side gets the
// other's velocity minus its own: with a falling at (0, -5, 0) onto a still b, a hears (0, 5, 0)
// and b hears (0, -5, 0).
ContactTracker::Event ContactTracker::enterEvent(const Pair& pair) const {
    Event e{pair.a, pair.b, pair.keyA, pair.keyB, pair.trigger, true, {}, {}};
    if (pair.trigger) return e;
    const Vec3 va = velocityBeforeStep(*pair.a), vb = velocityBeforeStep(*pair.b);
    e.forA.relativeVelocity = vb - va;
    e.forB.relativeVelocity = va - vb;
    const btPersistentManifold& m = *pair.manifold;
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& point = m.getContactPoint(j);
        Collider* c0 = CollisionFilter::colliderOf(*m.getBody0(), point.m_index0);
        Collider* c1 = CollisionFilter::colliderOf(*m.getBody1(), point.m_index1);
        // The manifold may also hold points of other colliders on the same two objects; this
        // pair's are taken either way round.
        if (!(c0 == pair.a && c1 == pair.b) && !(c0 == pair.b && c1 == pair.a)) continue;
        const Vec3 where = bullet::toVec3((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from the second object towards the first.
        const Vec3 normal = bullet::toVec3(point.m_normalWorldOnB) * (c0 == pair.a ? 1.f : -1.f);
        // Each side's normal points towards itself. The distance is negative where the shapes
        // overlap.
        e.forA.contacts.push_back({where, normal, point.getDistance()});
        e.forB.contacts.push_back({where, -normal, point.getDistance()});
    }
    return e;
}

// The result points into touching_, so it is good only until that vector changes.
ContactTracker::Pair* ContactTracker::find(std::uint64_t keyA, std::uint64_t keyB) {
    const Pair probe{nullptr, nullptr, keyA, keyB, false, false, nullptr};
    auto it = std::lower_bound(touching_.begin(), touching_.end(), probe, keyOrder);
    return it != touching_.end() && it->keyA == keyA && it->keyB == keyB ? &*it : nullptr;
}

void ContactTracker::deliver(Event& e) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) return;
    if (e.enter) {
        // Looked up again because a call for an earlier event may have ended the pair. announced
        // is set before the calls, so that a forget in the middle of them still sends a trigger
        // exit.
        Pair* pair = find(e.keyA, e.keyB);
        if (!pair || pair->announced) return;
        pair->announced = true;
    }
    // An enter stops going out once a call ends the pair.
    auto alive = [&] { return !e.enter || find(e.keyA, e.keyB); };
    if (e.trigger) {
        tell<TriggerListener>(*a, alive, [&](TriggerListener& l) {
            e.enter ? l.onTriggerEnter(*b) : l.onTriggerExit(*b);
        });
        tell<TriggerListener>(*b, alive, [&](TriggerListener& l) {
            e.enter ? l.onTriggerEnter(*a) : l.onTriggerExit(*a);
        });
        return;
    }
    e.forA.collider = b;
    e.forA.rigidbody = b->attachedRigidbody();
    tell<CollisionListener>(*a, alive, [&](CollisionListener& l) { l.onCollisionEnter(e.forA); });
    e.forB.collider = a;
    e.forB.rigidbody = a->attachedRigidbody();
    tell<CollisionListener>(*b, alive, [&](CollisionListener& l) { l.onCollisionEnter(e.forB); });
}

// The partners are collected during the erase and told after it, as their listeners may come back
// here and change touching_. Erasing keeps the remaining pairs in order.
void ContactTracker::forget(Collider& collider) {
    std::vector<Ref<Collider>> others;
    std::erase_if(touching_, [&](const Pair& p) {
        if (p.a != &collider && p.b != &collider) return false;
        if (p.trigger && p.announced) others.emplace_back(p.a == &collider ? p.b : p.a);
        return true;
    });
    for (const Ref<Collider>& ref : others)
        if (Collider* other = ref.get())
            tell<TriggerListener>(*other, [] { return true; },
                                  [&](TriggerListener& l) { l.onTriggerExit(collider); });
}

Vec3 ContactTracker::velocityBeforeStep(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    if (!body) return Vec3(0.f);
    // The solver has already changed a dynamic body's velocity by now, so the value saved before
    // the step is used; otherwise an impact would be reported with its speed after the bounce.
    return body->isKinematic() ? body->velocity() : body->velocityBeforeStep_;
}

}  // namespace engine
