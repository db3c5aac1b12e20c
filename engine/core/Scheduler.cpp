/*
 * Runs coroutines and delayed calls on behalf of their owner components. Each routine is an entry
 * that step resumes until its next wait; afterSuspend then records when it may go on, and the two
 * resume passes ask due which entries are ready. Stopping and cancelling mostly mark entries, and
 * collect erases them later. The resuming_ counter holds collect back until the outermost pass or
 * start has ended, so indexes and entry pointers stay valid while routines start or stop others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The exception ends here: the routine reaches its final suspend as if it had returned, so a
// parent awaiting it resumes and does not see the error.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("routine ended by an exception");
    }
}

Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
}

// Returns null once an entry has been collected, so callers may hold ids of ended routines.
Scheduler::Entry* Scheduler::find(std::uint64_t id) {
    for (auto& e : routines_)
        if (e->id == id) return e.get();
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(std::uint64_t id) const {
    for (const auto& e : routines_)
        if (e->id == id) return e.get();
    return nullptr;
}

std::uint64_t Scheduler::start(Component& owner, Routine::Handle handle) {
    const std::uint64_t id = nextId_++;
    routines_.push_back(std::make_unique<Entry>(Entry{id, &owner, handle}));
    // If routine A starts B, the counter goes from 1 to 2 and back to 1, so A's entry is not
    // collected while step still uses it.
    ++resuming_;
    step(id);
    --resuming_;
    if (resuming_ == 0) collect();
    return id;
}

void Scheduler::step(std::uint64_t id) {
    Entry* e = find(id);
    if (!e || e->stopped || !e->handle) return;
    // A coroutine must not be destroyed while it executes. With this flag set, stop only marks the
    // entry, and the frame is destroyed below once it has suspended.
    e->running = true;
    e->handle.resume();
    e->running = false;
    if (e->handle.promise().done) {
        finish(id);
        return;
    }
    if (e->stopped) {
        e->handle.destroy();
        e->handle = {};
        return;
    }
    afterSuspend(*e);
}

void Scheduler::afterSuspend(Entry& entry) {
    entry.suspendedFrame = time_.frameCount();
    entry.suspendedStep = time_.fixedStepCount();
    Wait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case Wait::Kind::Seconds: entry.wakeAt = time_.time() + wait.seconds; break;
        case Wait::Kind::RealSeconds: entry.wakeAt = time_.unscaledTime() + wait.seconds; break;
        case Wait::Kind::Child: {
            // The wait gives up the child's handle, as the new entry now owns that frame and
            // finish will destroy it.
            auto child = Routine::Handle::from_address(std::exchange(wait.child, {}).address());
            const std::uint64_t childId = nextId_++;
            // Set before the child runs: it may end within step, where finish clears the flag, and
            // setting it afterwards would leave the parent waiting.
            entry.waitingForChild = true;
            const std::uint64_t parentId = entry.id;
            Component* owner = entry.owner;
            // The child gets the parent's owner, so stopAll reaches both.
            routines_.push_back(std::make_unique<Entry>(Entry{childId, owner, child, parentId}));
            // Nothing may read wait after this, since the child can stop its parent and so destroy
            // the frame that holds it.
            step(childId);
            break;
        }
        default: break;
    }
}

void Scheduler::finish(std::uint64_t id) {
    Entry* e = find(id);
    if (!e) return;
    if (e->handle) e->handle.destroy();
    e->handle = {};
    e->stopped = true;
    // Only releases the parent; a later updates pass resumes it, even if the child ended at once.
    if (Entry* parent = e->parent ? find(e->parent) : nullptr) parent->waitingForChild = false;
}

void Scheduler::stop(std::uint64_t id) {
    Entry* e = find(id);
    if (!e || e->stopped) return;
    // Marked before the children are visited, so a repeated stop returns early.
    e->stopped = true;
    if (!e->running && e->handle) {
        e->handle.destroy();
        e->handle = {};
    }
    for (auto& other : routines_)
        if (other->parent == id) stop(other->id);
}

void Scheduler::stopAll(const Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == &owner) stop(routines_[i]->id);
}

bool Scheduler::running(std::uint64_t id) const {
    const Entry* e = find(id);
    return e && !e->stopped;
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->stopped; }));
}

// A wait must outlast the frame or fixed step it began in: a routine suspended in frame 10 is
// first considered in frame 11, even with seconds(0). This also keeps a pass from resuming a
// routine twice.
bool Scheduler::due(const Entry& e, bool fixedPhase) const {
    if (e.stopped || e.running || !e.handle) return false;
    const Wait& wait = e.handle.promise().wait;
    if (wait.kind == Wait::Kind::FixedStep)
        return fixedPhase && time_.fixedStepCount() > e.suspendedStep;
    if (fixedPhase || time_.frameCount() <= e.suspendedFrame) return false;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Seconds: return time_.time() >= e.wakeAt;
        case Wait::Kind::RealSeconds: return time_.unscaledTime() >= e.wakeAt;
        case Wait::Kind::Until: return !wait.condition || wait.condition();
        case Wait::Kind::Child: return !e.waitingForChild;
        case Wait::Kind::FixedStep: return false;
    }
    return false;
}

void Scheduler::resumeAfterFixedStep() {
    ++resuming_;
    // Indexed because step can append entries, which would invalidate iterators.
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (due(*routines_[i], true)) step(routines_[i]->id);
    --resuming_;
    if (resuming_ == 0) collect();
}

void Scheduler::resumeAfterUpdates() {
    ++resuming_;
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (due(*routines_[i], false)) step(routines_[i]->id);
    --resuming_;
    if (resuming_ == 0) collect();
}

void Scheduler::collect() {
    std::erase_if(routines_, [](const auto& e) { return e->stopped && !e->running && !e->handle; });
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

void Scheduler::invoke(Component& owner, std::string name, double delay, double period,
                       std::function<void()> fn) {
    // A negative delay counts as zero. A negative period means one run, and a period of zero means
    // one run per pass.
    calls_.push_back(std::make_unique<Call>(
        Call{&owner, std::move(name), time_.time() + std::max(0.0, delay), period, std::move(fn)}));
}

// Marks every call of this owner with the name; erasing here could disturb runDelayedCalls.
void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c->owner == &owner && c->name == name) c->cancelled = true;
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto& c : calls_)
        if (c->owner == &owner) c->cancelled = true;
}

bool Scheduler::invoking(const Component& owner, std::string_view name) const {
    for (const auto& c : calls_)
        if (!c->cancelled && c->owner == &owner && c->name == name) return true;
    return false;
}

void Scheduler::runDelayedCalls() {
    ++resuming_;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        Call& call = *calls_[i];
        if (call.cancelled || time_.time() < call.due) continue;
        // Rescheduled before running and at most once per pass: a call due at 1.0 with period 0.25
        // runs once at time 1.6, is then due at 1.25, and catches up in later passes.
        if (call.period < 0) call.cancelled = true;
        else call.due += call.period;
        // A call may cancel itself or add others while it runs; its own slot stays put.
        auto fn = call.fn;
        fn();
    }
    --resuming_;
    if (resuming_ == 0) collect();
}

}  // namespace engine
