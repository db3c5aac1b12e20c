// Where routines and delayed calls fall in a frame, in the same journal as the
// component callbacks, and when a routine started during a frame first resumes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace {

using Journal = std::vector<std::string>;

// Puts the frame callbacks, three routines and one delayed call into a single journal, so the
// order of its entries is the order in which they ran. All four waits begin in start(), which
// makes the first frame the common starting point for the timings the test expects.
class Scheduled : public engine::Component {
public:
    explicit Scheduled(Journal& journal) : journal_(journal) {}

    void start() override {
        note("start");
        startRoutine(everyFrame());
        startRoutine(afterSeconds());
        startRoutine(afterFixedStep());
        invoke("call", 0.01f, [this] { note("delayed call"); });
    }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }

private:
    engine::Routine everyFrame() {
        // The loop has no end, so the co_await is what hands control back to the frame. It comes
        // before the note, which is why the frame that starts the routine shows no entry from it.
        for (;;) {
            co_await engine::nextFrame();
            note("next-frame routine");
        }
    }
    engine::Routine afterSeconds() {
        co_await engine::seconds(0.01);
        note("timed routine");
    }
    engine::Routine afterFixedStep() {
        co_await engine::fixedStep();
        note("fixed-step routine");
    }
    void note(const char* what) { journal_.push_back(what); }
    Journal& journal_;
};

TEST(SchedulerJournal, RoutinesAndDelayedCallsTakeTheirPlaceInTheFrame) {
    Journal journal;
    engine::World world;
    world.createObject("A").addComponent<Scheduled>(journal);
    // Only the component callbacks write here: 5 ms is short of the fixed step and of both 10 ms
    // waits, and the next-frame routine was started in this very frame.
    world.frame(0.005f);  // no fixed step due; the waits are 10 ms
    journal.push_back("--");
    world.frame(0.02f);   // a fixed step; both 10 ms waits are over
    journal.push_back("--");
    // The single-shot waits are spent and the time run adds up to 30 ms, short of a second 20 ms
    // fixed step, so just the looping routine joins the callbacks.
    world.frame(0.005f);
    EXPECT_EQ(journal, (Journal{"start", "update", "late", "--",
                                "fixed", "fixed-step routine", "update", "next-frame routine", "timed routine",
                                "delayed call", "late", "--",
                                "update", "next-frame routine", "late"}));
}

// Starts a routine from its first update.
class StartsInUpdate : public engine::Component {
public:
    StartsInUpdate(Journal& journal, engine::WaitAwaiter (*wait)()) : journal_(journal), wait_(wait) {}
    void update() override {
        journal_.push_back("update");
        // Without this guard the second frame's update would start another routine and put a
        // second "begin" in the journal.
        if (started_) return;
        started_ = true;
        startRoutine(routine());
    }
    void lateUpdate() override { journal_.push_back("late"); }

private:
    engine::Routine routine() {
        journal_.push_back("begin");
        // The wait is made inside the routine, after "begin", so a wait counted in seconds starts
        // from the moment the routine reaches it.
        engine::WaitAwaiter wait = wait_();
        co_await wait;
        journal_.push_back("resumed");
    }
    Journal& journal_;
    engine::WaitAwaiter (*wait_)();
    bool started_ = false;
};

TEST(SchedulerJournal, ARoutineStartedInAnUpdateResumesNoEarlierThanTheNextFrame) {
    struct Case {
        const char* name;
        engine::WaitAwaiter (*wait)();
    };
    // A wait of zero seconds is over as soon as it is made, so it is the case that could resume
    // within the starting frame. Both waits must give the same journal, with "resumed" after the
    // second frame's update.
    for (const Case& c : {Case{"next frame", [] { return engine::nextFrame(); }},
                          Case{"zero seconds", [] { return engine::seconds(0.0); }}}) {
        SCOPED_TRACE(c.name);
        Journal journal;
        engine::World world;
        world.createObject("A").addComponent<StartsInUpdate>(journal, c.wait);
        world.frame(0.005f);
        journal.push_back("--");
        world.frame(0.005f);
        EXPECT_EQ(journal, (Journal{"update", "begin", "late", "--", "update", "resumed", "late"}));
    }
}

}  // namespace
