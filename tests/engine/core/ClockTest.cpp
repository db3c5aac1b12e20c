/*
 * Feeds a world frames of known length and checks how its clock turns them into 0.02 s fixed
 * steps, then checks the seeded random generator. A counting component is driven through
 * fixedUpdate, so the totals show steps that were really dispatched. The random tests need no
 * world.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

class CountsFixedSteps : public engine::Component {
public:
    int steps = 0;
    float seenDelta = 0.f;
    void fixedUpdate() override {
        ++steps;
        seenDelta = world().time().deltaTime();
    }
};

TEST(Clock, FixedStepsFollowScaledTime) {
    engine::World world;
    auto& counter = world.createObject("c").addComponent<CountsFixedSteps>();
    for (int i = 0; i < 60; ++i) world.frame(1.f / 60.f);
    // One second holds 1 / 0.02 = 50 steps. At half scale the next 60 frames add 0.5 s, hence 25
    // more.
    EXPECT_EQ(counter.steps, 50);
    EXPECT_FLOAT_EQ(counter.seenDelta, 0.02f);  // deltaTime is the step inside a step
    EXPECT_NEAR(world.time().time(), 1.0, 1e-4);

    world.time().setTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) world.frame(1.f / 60.f);
    EXPECT_EQ(counter.steps, 75);
    EXPECT_NEAR(world.time().time(), 1.5, 1e-4);
    EXPECT_NEAR(world.time().unscaledTime(), 2.0, 1e-4);

    world.time().setTimeScale(0.f);
    for (int i = 0; i < 60; ++i) world.frame(1.f / 60.f);
    EXPECT_EQ(counter.steps, 75);
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 1.f / 60.f);
}

TEST(Clock, ALongHitchIsNotSimulatedWhole) {
    engine::World world;
    auto& counter = world.createObject("c").addComponent<CountsFixedSteps>();
    world.frame(5.f);
    // Run whole, 5 s would give 250 steps.
    EXPECT_LE(counter.steps, 17);  // a third of a second at most
}

TEST(SeededRandom, SameSeedSameDraws) {
    engine::Random a(42), b(42), c(43);
    std::vector<int> da, db, dc;
    for (int i = 0; i < 20; ++i) {
        da.push_back(a.range(0, 1000));
        db.push_back(b.range(0, 1000));
        dc.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
}

TEST(SeededRandom, IntegerDrawsExcludeTheUpperEndFloatDrawsIncludeBoth) {
    engine::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = r.range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    // 2000 draws make it practically certain that 0, 1, 2 and 3 have all turned up.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(r.range(5, 5), 5);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(2.f, 2.f), 2.f);
}

}  // namespace
