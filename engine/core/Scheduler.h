#pragma once
// Routines and delayed calls of every component. A routine is resumed in the phase its
// wait belongs to, never in the same phase that suspended it; a stopped routine is
// only marked, and its frame is destroyed once it is not running.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    std::uint64_t start(Component& owner, Routine::Handle handle);
    void stop(std::uint64_t id);
    void stopAll(const Component& owner);
    bool running(std::uint64_t id) const;
    std::size_t routineCount() const;

    void resumeAfterFixedStep();
    void resumeAfterUpdates();

    void invoke(Component& owner, std::string name, double delay, double period,
                std::function<void()> fn);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool invoking(const Component& owner, std::string_view name) const;
    void runDelayedCalls();

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        std::uint64_t parent = 0;  // a routine waiting for this one
        std::uint64_t suspendedFrame = 0;
        std::uint64_t suspendedStep = 0;
        double wakeAt = 0;
        bool stopped = false;
        bool running = false;
        bool waitingForChild = false;
    };
    struct Call {
        Component* owner;
        std::string name;
        double due;
        double period;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    Entry* find(std::uint64_t id);
    const Entry* find(std::uint64_t id) const;
    // Runs the routine until its next wait; returns false once it has ended.
    void step(std::uint64_t id);
    void afterSuspend(Entry& entry);
    void finish(std::uint64_t id);
    bool due(const Entry& entry, bool fixedPhase) const;
    void collect();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<std::unique_ptr<Call>> calls_;
    std::uint64_t nextId_ = 1;
    int resuming_ = 0;
};

}  // namespace engine
