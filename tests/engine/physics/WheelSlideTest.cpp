// A tyre sliding wide holds less than one at its slip peak, by the authored share; an
// anti-roll bar between an axle's wheels stiffens the body against leaning in a turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;

namespace {

constexpr float kGravity = 9.81f;

struct Flat {
    engine::World world;
    Truck t;
    Flat() {
        ground(world);
        t = truck(world, {0.f, Truck::kRestHeight, 0.f});
        run(world, 2.f);
    }
};

// m/s² a body sliding sideways at 8 m/s loses in half a second, once past the slip peak.
float slideDeceleration(float share) {
    Flat scene;
    // Half the grip across, so that the slide does not trip the body over its wheels.
    for (auto* w : scene.t.all()) {
        w->setSidewaysGrip(0.5f);
        w->setSlidingGrip(share);
    }
    scene.t.body->setVelocity(scene.t.transform().right() * 8.f);
    run(scene.world, 0.2f);
    float fastest = 0.f;
    for (auto* w : scene.t.all()) fastest = std::max(fastest, w->slideSpeed());
    EXPECT_GT(fastest, engine::WheelCollider::kFullSlide) << "past the slip peak";
    const float before = glm::length(scene.t.body->velocity());
    run(scene.world, 0.5f);
    return (before - glm::length(scene.t.body->velocity())) / 0.5f;
}

TEST(SlidingGrip, ASlideWideHoldsOnlyTheShareOfGripLeft) {
    const float full = slideDeceleration(1.f);
    EXPECT_GT(full, 0.35f * kGravity);
    EXPECT_LT(full, 0.5f * kGravity) << "never more than the grip";
    const float ratio = slideDeceleration(0.6f) / full;
    EXPECT_GT(ratio, 0.5f);
    EXPECT_LT(ratio, 0.7f);
}

TEST(SlidingGrip, ARollingTyreDoesNotSlide) {
    Flat scene;
    scene.t.body->setVelocity(scene.t.transform().forward() * 10.f);
    run(scene.world, 0.5f);
    for (auto* w : scene.t.all()) EXPECT_EQ(w->slideSpeed(), 0.f);
}

// Degrees the body leans to its left once it circles right at about 8 m/s.
float leanInACircle(float bar) {
    Flat scene;
    for (std::size_t i = 0; i < 2; ++i) {
        scene.t.front[i]->setAntiRoll(scene.t.front[1 - i], bar);
        scene.t.rear[i]->setAntiRoll(scene.t.rear[1 - i], bar);
    }
    scene.t.body->setVelocity(scene.t.transform().forward() * 8.f);
    scene.t.steer(12.f);
    float lean = 0.f;
    run(scene.world, 6.f, [&] {
        scene.t.drive(std::clamp((8.f - scene.t.speed()) * 4000.f, 0.f, 4000.f));
        lean = glm::degrees(std::asin(scene.t.transform().right().y));
        return true;
    });
    return lean;
}

TEST(AntiRollBar, AsStiffAsTheSpringsItMoreThanHalvesTheLeanInATurn) {
    const float free = leanInACircle(0.f);
    EXPECT_GT(free, 1.f) << "it leans out of the turn";
    // Each spring is the wheel's load over 0.15 m; a bar of that rate doubles the
    // springs' stiffness against the lean, and so more than halves what is left of it
    // once gravity's pull on the leaning body is taken off.
    const float barred = leanInACircle(Truck::kMass * kGravity / 4.f / 0.15f);
    EXPECT_GT(barred, 0.2f * free);
    EXPECT_LT(barred, 0.4f * free);
}

}  // namespace
