/*
 * Drives a truck on wheel colliders and judges the wheels by what the body does: its height,
 * speed, heading and place, along with each wheel's rpm and pose. Tests on the flat begin with a
 * truck already settled on its springs, then set torque, brake, steering or suspension and run the
 * world before reading results. The slope tests begin without settling, so their measurements
 * include the first steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kRestHeight = Truck::kRestHeight;

struct Flat {
    engine::World world;
    Truck t;
    Flat() {
        ground(world);
        // Placed at its rest height, so the springs have little left to settle.
        t = truck(world, {0.f, kRestHeight, 0.f});
        run(world, 2.f);  // settle on the springs
    }
};

TEST(Wheels, HoldTheTruckLevelOnItsSprings) {
    Flat scene;
    EXPECT_NEAR(scene.t.transform().position().y, kRestHeight, 0.03f);
    EXPECT_NEAR(scene.t.transform().up().y, 1.f, 1e-3f);
    for (engine::WheelCollider* w : scene.t.all()) {
        EXPECT_TRUE(w->isGrounded());
        Vec3 hub;
        Quat turn;
        w->getWorldPose(hub, turn);
        EXPECT_NEAR(hub.y, Truck::kWheelRadius, 0.01f);  // the tyre stands on the ground
    }
}

TEST(Wheels, MotorTorqueDrivesForwardAndTheWheelsRollWithTheGround) {
    Flat scene;
    scene.t.drive(3000.f);
    run(scene.world, 4.f);
    const float speed = scene.t.speed();
    EXPECT_GT(speed, 4.f);  // 2 × 3000 N·m / 0.5 m on 8 t: 1.5 m/s²
    EXPECT_GT(scene.t.transform().position().z, 8.f);
    EXPECT_NEAR(scene.t.transform().position().x, 0.f, 0.05f);
    // Revolutions per minute without slip: speed over circumference, times 60. With a 0.5 m
    // radius, 6 m/s gives about 115 rpm; the tenth allowed below leaves room for slip.
    const float rolling = speed / (2.f * glm::pi<float>() * Truck::kWheelRadius) * 60.f;
    for (engine::WheelCollider* w : scene.t.all()) EXPECT_NEAR(w->rpm(), rolling, 0.1f * rolling);

    scene.t.drive(-3000.f);  // negative torque slows it, then backs it up
    // At about 1.5 m/s² the first half of this time only undoes the forward speed; the rest builds
    // speed backwards.
    run(scene.world, 8.f);
    EXPECT_LT(scene.t.speed(), -1.f);
}

TEST(Wheels, BrakeTorqueStopsTheTruckAndHoldsIt) {
    Flat scene;
    scene.t.drive(3000.f);
    run(scene.world, 4.f);
    // The motor is let go first, so that the brake alone is measured.
    scene.t.drive(0.f);
    scene.t.brake(8000.f);
    run(scene.world, 2.f);
    EXPECT_NEAR(scene.t.speed(), 0.f, 0.05f);
    const float stoppedAt = scene.t.transform().position().z;
    // A slow creep could pass the speed check above, so the place is compared over two more
    // seconds.
    run(scene.world, 2.f);
    EXPECT_NEAR(scene.t.transform().position().z, stoppedAt, 0.02f);
    for (engine::WheelCollider* w : scene.t.all()) EXPECT_NEAR(w->rpm(), 0.f, 1.f);
}

TEST(Wheels, AMotorHeldAgainstAnObstacleGoesOnceItMovesAway) {
    Flat scene;
    // Too heavy to push; it falls asleep with the truck against it.
    engine::Rigidbody& block = dynamicBox(scene.world, "Block", {0.f, 1.5f, 5.5f}, {4.f, 3.f, 1.f}, 100000.f);
    scene.t.drive(3000.f);
    run(scene.world, 5.f);  // long enough to fall asleep, were it let
    EXPECT_LT(scene.t.transform().position().z, 1.6f);  // its nose at the block
    // The torque set earlier still stands and nothing else touches the truck, so it has to set off
    // by itself.
    block.transform().setPosition({0.f, 1.5f, 60.f});
    run(scene.world, 2.f);
    EXPECT_GT(scene.t.speed(), 1.f);
}

// The parameter is the steering angle in degrees.
class Steering : public ::testing::TestWithParam<float> {};

TEST_P(Steering, APositiveAngleTurnsRightAndANegativeOneLeft) {
    Flat scene;
    const float angle = GetParam();
    scene.t.steer(angle);
    scene.t.drive(2000.f);
    run(scene.world, 5.f);
    const Vec3 heading = scene.t.transform().forward();
    const Vec3 place = scene.t.transform().position();
    // Multiplying by the angle's sign lets one bound serve both sides: at -20 a heading x of -0.5
    // counts as 0.5.
    EXPECT_GT(heading.x * std::copysign(1.f, angle), 0.3f);
    EXPECT_GT(place.x * std::copysign(1.f, angle), 1.f);
    EXPECT_NEAR(scene.t.transform().up().y, 1.f, 0.02f);  // upright through the turn

    // The front wheels' pose shows the steering: their axle turned by the angle.
    Vec3 hub;
    Quat turn;
    scene.t.front[0]->getWorldPose(hub, turn);
    // Taking out the body's rotation leaves the axle as the truck sees it; the wheel's roll is
    // about this same axis and does not change it.
    const Vec3 axle = glm::inverse(scene.t.transform().rotation()) * (turn * engine::axis::right);
    // An axle turned right by 20 degrees points to (0.94, 0, -0.34), hence the minus on z.
    EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), angle, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Angles, Steering, ::testing::Values(20.f, -20.f));

TEST(Wheels, ShorterSuspensionTravelLowersTheBody) {
    Flat scene;
    const float before = scene.t.transform().position().y;
    for (engine::WheelCollider* w : scene.t.all()) w->setSuspensionDistance(Truck::kSuspension - 0.2f);
    run(scene.world, 2.f);
    // The spring rests halfway along the travel, so the body goes down half as much.
    EXPECT_NEAR(scene.t.transform().position().y, before - 0.1f, 0.02f);
    // Giving the travel back must raise the body again, so the change works both ways on a live
    // wheel.
    for (engine::WheelCollider* w : scene.t.all()) w->setSuspensionDistance(Truck::kSuspension);
    run(scene.world, 2.f);
    EXPECT_NEAR(scene.t.transform().position().y, before, 0.02f);
}

// A slope falling away along +Z.
struct Slope {
    static constexpr float kAngle = 8.f;  // degrees
    engine::World world;
    Truck t;
    Slope() {
        const Quat tilt = engine::euler(kAngle, 0.f, 0.f);
        staticBox(world, "Slope", {0.f, -0.5f, 0.f}, {400.f, 1.f, 400.f}, tilt);
        // The offset is turned with the slab: half its 1 m thickness plus the rest height, along
        // the slope's normal, puts the wheels on the surface.
        t = truck(world, Vec3(0.f, -0.5f, 0.f) + tilt * Vec3(0.f, 0.5f + kRestHeight, 0.f), tilt);
    }
};

TEST(Wheels, AReleasedTruckRollsDownASlopeAndABrakedOneStays) {
    Slope released;
    const float start = released.t.transform().position().z;
    run(released.world, 3.f);
    EXPECT_GT(released.t.transform().position().z - start, 2.f);  // 9.81 m/s² × sin 8°: 1.4 m/s²
    EXPECT_GT(released.t.speed(), 2.f);

    Slope braked;
    // Set before the first step, so the truck has no chance to start rolling.
    braked.t.brake(10000.f);
    const float parked = braked.t.transform().position().z;
    run(braked.world, 3.f);
    EXPECT_LT(std::abs(braked.t.transform().position().z - parked), 0.01f);
    EXPECT_LT(std::abs(braked.t.speed()), 0.05f);
}

}  // namespace
