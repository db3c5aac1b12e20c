// The reference truck drives like a loaded truck: it pulls up to 60 through its gears in
// under half a minute, stops from 60 in a few seconds, holds the road in a turn at speed
// and rolls on when the pedal is let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/game/Trucks/TruckScene.h"

namespace {

using game::Marchas;
using trucktest::TruckScene;

constexpr float kFrame = 1.f / 60.f;

// A truck at rest on its wheels with the engine on and the lever forward. Each test makes its own
// and adds only the pedals and steering.
struct Drive {
    TruckScene scene;

    Drive() {
        // The drop onto the wheels is over before the engine comes on, so it doesn't count in the
        // timings.
        scene.settle();
        scene.startEngine(Marchas::Frente);
    }
    // Frames until the shown speed reaches `kmh` or `limit` seconds pass; the seconds taken.
    double until(float kmh, double limit, std::vector<std::string>* gears = nullptr) {
        // If the speed is not reached, the result is the time of the first frame at or past the
        // limit. A truck already fast enough gives 0.
        const double start = scene.world.time().time();
        while (scene.truck->Velocity < kmh && scene.world.time().time() - start < limit) {
            scene.world.frame(kFrame);
            // A name is added only when it differs from the last one, so the list shows the order
            // of shifts, and a drop back to an earlier gear appears again.
            if (gears && (gears->empty() || gears->back() != scene.truck->MarchasAtual))
                gears->push_back(scene.truck->MarchasAtual);
        }
        return scene.world.time().time() - start;
    }
    double seconds(double s) {
        // The small slack below keeps a sum of frame times that rounds just under the end from
        // costing one more frame.
        const double end = scene.world.time().time() + s;
        while (scene.world.time().time() < end - 1e-6) scene.world.frame(kFrame);
        return s;
    }
    // The cosine of the tilt: 1 is level, 0.99 about 8 degrees and 0.9 about 26.
    float upright() const { return scene.body->transform().up().y; }
};

TEST(DrivingFeel, FullThrottleReachesSixtyWithinTwentyFiveSecondsThroughTheGears) {
    Drive run;
    run.scene.truck->ComandosMoveY = 1.f;
    std::vector<std::string> gears;
    const double taken = run.until(60.f, 40.0, &gears);
    EXPECT_LE(taken, 25.0);
    EXPECT_GE(taken, 12.0) << "a loaded truck, not a car";
    const std::vector<std::string> climb = {"Marcha 1", "Marcha 2", "Marcha 3", "Marcha 4", "Marcha 5"};
    // Only the first five entries are compared, as a sixth gear may show on reaching 60. The min
    // keeps a shorter list from being read past its end, and it then fails as unequal.
    EXPECT_EQ(std::vector<std::string>(gears.begin(), gears.begin() + std::min(gears.size(), climb.size())),
              climb);
    EXPECT_GT(run.upright(), 0.99f);
}

TEST(DrivingFeel, HeldBrakeStopsFromSixtyWithinSixSeconds) {
    Drive run;
    run.scene.truck->ComandosMoveY = 1.f;
    ASSERT_LE(run.until(60.f, 40.0), 40.0);
    run.scene.truck->ComandosMoveY = 0.f;
    run.scene.truck->Freiando(true);
    const double start = run.scene.world.time().time();
    // Under 0.5 counts as stopped. After 20 s the loop gives up, and the 6 s bound reports it.
    while (run.scene.shownSpeed() > 0.5f && run.scene.world.time().time() - start < 20.0)
        run.scene.world.frame(kFrame);
    const double taken = run.scene.world.time().time() - start;
    EXPECT_LE(taken, 6.0);
    EXPECT_GE(taken, 2.5) << "heavy, not a wall";
    EXPECT_GT(run.upright(), 0.99f);
}

TEST(DrivingFeel, FullLockAtSixtyStaysOnItsWheels) {
    Drive run;
    run.scene.truck->ComandosMoveY = 1.f;
    ASSERT_LE(run.until(60.f, 40.0), 40.0);
    // Taken before steering. The y of the cross product below is the sine of the turn, positive to
    // the right, so 0.1 is about 6 degrees.
    const engine::Vec3 heading = run.scene.body->transform().forward();
    run.scene.truck->ComandosMoveX = 1.f;
    run.seconds(1.0);
    EXPECT_GT(glm::cross(heading, run.scene.body->transform().forward()).y, 0.1f) << "turns right";
    float lowest = 1.f, slip = 0.f;
    const double end = run.scene.world.time().time() + 5.0;
    while (run.scene.world.time().time() < end) {
        run.scene.world.frame(kFrame);
        lowest = std::min(lowest, run.upright());
        const engine::Vec3 v = run.scene.rigidbody->velocity();
        const float along = glm::dot(glm::normalize(v), run.scene.body->transform().forward());
        // Slip is the angle between where the body moves and where it points. Rounding can lift
        // the cosine just over 1, where acos gives NaN, hence the min.
        slip = std::max(slip, glm::degrees(std::acos(std::min(along, 1.f))));
    }
    EXPECT_GT(lowest, 0.9f) << "no roll-over";
    EXPECT_LT(slip, 10.f) << "no spin-out: it goes where it points";
    // The truck must still be moving well, or the roll and slip bounds would say little.
    EXPECT_GT(run.scene.truck->Velocity, 25.f);
}

TEST(DrivingFeel, ReleasedThrottleSlowsGently) {
    Drive run;
    run.scene.truck->ComandosMoveY = 1.f;
    ASSERT_LE(run.until(60.f, 40.0), 40.0);
    run.scene.truck->ComandosMoveY = 0.f;
    const float from = run.scene.truck->Velocity;
    run.seconds(5.0);
    const float after = run.scene.truck->Velocity;
    EXPECT_LT(after, from - 1.f) << "it slows";
    EXPECT_GT(after, from - 15.f) << "gently";
}

}  // namespace
