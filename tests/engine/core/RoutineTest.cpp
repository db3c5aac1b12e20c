/*
 * Checks coroutine routines and named delayed calls, both started from a component and advanced by
 * world frames. A Waiter offers one routine for each kind of wait and counts in steps how often
 * one gets past it, so a test starts a routine, runs some frames and reads the count. Timed checks
 * stay a frame clear of the exact due moment, where float rounding could tip the result either
 * way.
 */
#include <gtest/gtest.h>

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Counts how many times each routine got past its wait.
class Waiter : public engine::Component {
public:
    int steps = 0;
    bool flag = false;

    // Never finishes by itself; it runs until it is stopped or its object is deactivated or
    // destroyed.
    engine::Routine everyFrame() {
        for (;;) {
            co_await engine::nextFrame();
            ++steps;
        }
    }
    engine::Routine afterSeconds(double s) {
        co_await engine::seconds(s);
        ++steps;
    }
    engine::Routine afterRealSeconds(double s) {
        co_await engine::realSeconds(s);
        ++steps;
    }
    engine::Routine everyFixedStep() {
        for (;;) {
            co_await engine::fixedStep();
            ++steps;
        }
    }
    engine::Routine whenFlagged() {
        // The condition captures this and is tested again as frames pass, so the component must
        // live as long as the wait.
        co_await engine::until([this] { return flag; });
        ++steps;
    }
    engine::Routine child() {
        ++steps;
        co_await engine::nextFrame();
        ++steps;
    }
    engine::Routine parent() {
        co_await child();
        // Adds 10 so that the parent's progress can be told from the child's single steps.
        steps += 10;
    }
    engine::Routine deactivatesItself() {
        co_await engine::nextFrame();
        gameObject().setActive(false);
        ++steps;  // the rest of this step still runs
        co_await engine::nextFrame();
        ++steps;  // never reached
    }
};

// The references are initialized from the world, so it has to stay declared first. GoogleTest
// builds a new fixture, and so a new world, for each test.
struct RoutineFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = world.createObject("waiter");
    Waiter& waiter = object.addComponent<Waiter>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
};

TEST_F(RoutineFixture, StartsAtOnceAndResumesOnceAFrame) {
    waiter.startRoutine(waiter.child());
    EXPECT_EQ(waiter.steps, 1);  // ran up to its first wait
    frames(1);
    EXPECT_EQ(waiter.steps, 2);
    waiter.startRoutine(waiter.everyFrame());
    frames(3);
    EXPECT_EQ(waiter.steps, 5);
}

TEST_F(RoutineFixture, SecondsOfScaledTime) {
    waiter.startRoutine(waiter.afterSeconds(0.5));
    // 0.5 s is 30 frames: 29 fall short at 0.483 s, and 31 are past it at 0.517 s.
    frames(29);
    EXPECT_EQ(waiter.steps, 0);
    frames(2);
    EXPECT_EQ(waiter.steps, 1);
}

TEST_F(RoutineFixture, TimeScaleZeroHoldsScaledWaitsAndFixedStepsOnly) {
    world.time().setTimeScale(0.f);
    // Each wait gets its own component, so the four counts cannot mix.
    Waiter& scaled = world.createObject("scaled").addComponent<Waiter>();
    Waiter& real = world.createObject("real").addComponent<Waiter>();
    Waiter& fixed = world.createObject("fixed").addComponent<Waiter>();
    Waiter& framed = world.createObject("framed").addComponent<Waiter>();
    scaled.startRoutine(scaled.afterSeconds(0.1));
    real.startRoutine(real.afterRealSeconds(0.1));
    fixed.startRoutine(fixed.everyFixedStep());
    framed.startRoutine(framed.everyFrame());
    frames(60);
    EXPECT_EQ(scaled.steps, 0);
    EXPECT_EQ(real.steps, 1);
    EXPECT_EQ(fixed.steps, 0);
    EXPECT_EQ(framed.steps, 60);
    world.time().setTimeScale(1.f);
    // Ten frames are about 0.167 s, enough for the 0.1 s wait and several fixed steps.
    frames(10);
    EXPECT_EQ(scaled.steps, 1);
    EXPECT_GT(fixed.steps, 0);
}

TEST_F(RoutineFixture, FixedStepWaitsFollowThePhysicsClock) {
    waiter.startRoutine(waiter.everyFixedStep());
    frames(60);  // one second of 0.02 s steps
    // The routine resumes once per step, not per frame: a frame of 1/60 s is shorter than a step,
    // so some frames run none.
    EXPECT_EQ(waiter.steps, 50);
}

TEST_F(RoutineFixture, UntilResumesOnTheFirstFrameTheConditionHolds) {
    waiter.startRoutine(waiter.whenFlagged());
    frames(5);
    EXPECT_EQ(waiter.steps, 0);
    waiter.flag = true;
    frames(1);
    EXPECT_EQ(waiter.steps, 1);
}

TEST_F(RoutineFixture, AwaitingARoutineWaitsForItsEnd) {
    waiter.startRoutine(waiter.parent());
    // The awaited child runs up to its own first wait before startRoutine returns.
    EXPECT_EQ(waiter.steps, 1);
    frames(1);
    // The child has ended in this frame, but the parent is resumed only in the next one.
    EXPECT_EQ(waiter.steps, 2);
    frames(1);
    EXPECT_EQ(waiter.steps, 12);
}

TEST_F(RoutineFixture, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    waiter.startRoutine(waiter.everyFrame());
    frames(2);
    object.setActive(false);
    frames(3);
    EXPECT_EQ(waiter.steps, 2);
    object.setActive(true);  // reactivation does not bring them back
    frames(3);
    EXPECT_EQ(waiter.steps, 2);

    waiter.startRoutine(waiter.everyFrame());
    world.destroy(object);
    frames(1);
    // Counts routines in the whole world. The scheduler is asked because the waiter is destroyed
    // by now and must not be read.
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST_F(RoutineFixture, DisablingTheComponentAloneKeepsItsRoutines) {
    waiter.startRoutine(waiter.everyFrame());
    // Unlike deactivating the object, this leaves the routine running.
    waiter.setEnabled(false);
    frames(3);
    EXPECT_EQ(waiter.steps, 3);
}

TEST_F(RoutineFixture, StopOneOrAll) {
    Waiter& other = world.createObject("other").addComponent<Waiter>();
    const engine::RoutineId first = waiter.startRoutine(waiter.everyFrame());
    waiter.startRoutine(waiter.everyFrame());
    other.startRoutine(other.everyFrame());
    frames(1);
    waiter.stopRoutine(first);
    frames(1);
    // Two routines step in the first frame and one in the second: 2 + 1 = 3.
    EXPECT_EQ(waiter.steps, 3);
    waiter.stopAllRoutines();
    frames(1);
    EXPECT_EQ(waiter.steps, 3);
    // Stopping is per component, so the other one has stepped in all three frames.
    EXPECT_EQ(other.steps, 3);
}

TEST_F(RoutineFixture, ARoutineThatDeactivatesItsObjectFinishesItsStepAndEnds) {
    waiter.startRoutine(waiter.deactivatesItself());
    frames(3);
    EXPECT_EQ(waiter.steps, 1);
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST_F(RoutineFixture, AnInactiveObjectStartsNoRoutine) {
    object.setActive(false);
    // An id of 0 means that nothing was started.
    EXPECT_EQ(waiter.startRoutine(waiter.everyFrame()), 0u);
    frames(2);
    EXPECT_EQ(waiter.steps, 0);
}

// --- delayed and repeating calls ---------------------------------------------------

TEST_F(RoutineFixture, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    waiter.invoke("Save", 1.f, [&] { ++calls; });
    EXPECT_TRUE(waiter.isInvoking("Save"));
    frames(59);
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    frames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(waiter.isInvoking("Save"));
}

TEST_F(RoutineFixture, RepeatingCallRunsEveryPeriodUntilCancelled) {
    int calls = 0;
    waiter.invokeRepeating("Save", 10.f, 10.f, [&] { ++calls; });
    // One frame beyond 35 s, midway between the calls due at 30 and 40 s.
    frames(60 * 35 + 1);
    EXPECT_EQ(calls, 3);  // at 10, 20 and 30 s
    waiter.cancelInvoke("Save");
    // Long enough to pass the calls that would have been due at 40 and 50 s.
    frames(60 * 20);
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutineFixture, DelayedCallsFollowScaledTime) {
    int calls = 0;
    waiter.invoke("later", 0.5f, [&] { ++calls; });
    // The delay was set before the clock stopped, so pending calls must follow the scale as it
    // changes.
    world.time().setTimeScale(0.f);
    frames(120);
    EXPECT_EQ(calls, 0);
    world.time().setTimeScale(1.f);
    frames(31);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineFixture, CancellingByNameLeavesTheOthers) {
    int a = 0, b = 0;
    waiter.invoke("a", 0.1f, [&] { ++a; });
    waiter.invoke("b", 0.1f, [&] { ++b; });
    waiter.cancelInvoke("a");
    // Both calls were due after 0.1 s, about 6 frames.
    frames(10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(RoutineFixture, ACallThatCancelsItselfStops) {
    int calls = 0;
    waiter.invokeRepeating("tick", 0.f, 0.1f, [&] {
        // Cancels from inside the running callback, so the scheduler has to cope with its calls
        // changing meanwhile. Left alone, 120 frames would bring around 20 calls.
        if (++calls == 2) waiter.cancelInvoke("tick");
    });
    frames(120);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineFixture, DestroyingTheComponentCancelsItsCalls) {
    int calls = 0;
    waiter.invoke("later", 0.5f, [&] { ++calls; });
    world.destroy(object);
    // Runs well past the due time of 0.5 s. The counter is a local, so it can still be read once
    // the component is gone.
    frames(60);
    EXPECT_EQ(calls, 0);
}

}  // namespace
