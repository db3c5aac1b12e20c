// How fast things move under the physics, with bounds on both sides: a changed gravity,
// tyre solver or wheel inertia shows here even where the settled states still match.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;

namespace {

TEST(Motion, ABodyFallsFreelyAtNinePointEightOne) {
    engine::World world;
    engine::Rigidbody& box = dynamicBox(world, "Caixa", {0.f, 100.f, 0.f}, {1.f, 1.f, 1.f});
    run(world, 1.f);
    EXPECT_NEAR(box.velocity().y, -9.81f, 0.005f);
    EXPECT_NEAR(100.f - box.transform().position().y, 5.f, 0.1f);  // ½ g t², stepped
}

TEST(Motion, AWheelInTheAirSpinsUpAndBrakesAtItsInertiasRate) {
    engine::World world;
    world.module<engine::PhysicsWorld>().setGravity(engine::Vec3(0.f));  // it hangs where it is
    engine::WheelCollider* w = nullptr;
    world.construct([&] {
        engine::GameObject& hub = world.createObject("Eixo");
        hub.transform().setPosition({0.f, 50.f, 0.f});
        hub.addComponent<engine::BoxCollider>().setSize({1.f, 0.2f, 0.2f});
        hub.addComponent<engine::Rigidbody>().setMass(500.f);
        w = &wheel(world, hub, "Roda", engine::Vec3(0.f), 1000.f);  // 60 kg, 0.5 m: 7.5 kg·m²
    });
    w->setMotorTorque(75.f);  // 10 rad/s²
    run(world, 1.f);
    EXPECT_NEAR(w->rpm(), 10.f * 60.f / (2.f * glm::pi<float>()), 0.5f);
    w->setMotorTorque(0.f);
    w->setBrakeTorque(37.5f);  // 5 rad/s²
    run(world, 1.f);
    EXPECT_NEAR(w->rpm(), 5.f * 60.f / (2.f * glm::pi<float>()), 0.5f);
}

struct Flat {
    engine::World world;
    Truck t;
    Flat() {
        ground(world);
        t = truck(world, {0.f, Truck::kRestHeight, 0.f});
        run(world, 2.f);
    }
};

TEST(Motion, MotorTorquePullsTheTruckAtTorqueOverRadiusOverMass) {
    Flat scene;
    scene.t.drive(3000.f);
    run(scene.world, 4.f);
    // 2 × 6000 N on 8 t and the four wheels' 7.5 kg·m² each: 1.48 m/s², 5.9 m/s after 4 s;
    // the springs' squat as it pulls away takes a little of it, but never more than 7 %.
    EXPECT_GT(scene.t.speed(), 5.5f);
    EXPECT_LT(scene.t.speed(), 6.f);
}

struct BrakeCase {
    const char* name;
    float torque;    // N·m on each of the four wheels
    float distance;   // m from 10 m/s
    float tolerance;  // share of the distance
};

void PrintTo(const BrakeCase& c, std::ostream* os) { *os << c.name; }

class BrakingDistance : public ::testing::TestWithParam<BrakeCase> {};

TEST_P(BrakingDistance, FromTenMetresASecond) {
    Flat scene;
    scene.t.body->setVelocity(scene.t.transform().forward() * 10.f);
    run(scene.world, 0.1f);
    const float from = scene.t.transform().position().z;
    const float speed = scene.t.speed();
    scene.t.brake(GetParam().torque);
    run(scene.world, 6.f);
    const float d = scene.t.transform().position().z - from;
    EXPECT_NEAR(speed, 10.f, 0.01f);
    EXPECT_NEAR(d, GetParam().distance, GetParam().tolerance * GetParam().distance);
}

INSTANTIATE_TEST_SUITE_P(
    Wheels, BrakingDistance,
    ::testing::Values(BrakeCase{"BrakeLimited", 4000.f, 100.f / (2.f * 4.f), 0.04f},  // 4 × 8000 N on 8 t: 4 m/s²
                      BrakeCase{"GripLimited", 40000.f, 100.f / (2.f * 9.81f), 0.02f}),  // the tyres slide at 1 g
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
