/*
 * Moves a character capsule through small scenes, one World per test, and checks where it ends up
 * on a ramp, at a step and in a trigger volume. Walker supplies the fall speed and passes the
 * whole displacement to the controller; its walk runs once after every frame, from the callback
 * given to run. The tests then read the final position, the grounded state or the calls counted by
 * a listener.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/TriggerListener.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::Vec3;

namespace {

constexpr float kRadius = 0.3f, kHeight = 1.8f;  // m
constexpr float kGravity = 9.81f;                // m/s²

// The walker's own gravity and legs, as the game's on-foot controller feeds them.
struct Walker {
    engine::CharacterController* controller = nullptr;
    float fall = 0.f;  // m/s

    Walker(engine::World& world, const Vec3& at) {
        engine::GameObject& object = world.createObject("Driver");
        object.transform().setPosition(at);
        controller = &object.addComponent<engine::CharacterController>();
        controller->setRadius(kRadius);
        controller->setHeight(kHeight);
    }
    void walk(const Vec3& velocity) {
        // On the ground a small downward speed remains, so each move still pushes about 8 mm into
        // the floor and can find it again; in the air the speed grows by 9.81 / 60, about 0.16
        // m/s, a frame.
        fall = controller->isGrounded() ? -0.5f : fall - kGravity * kFrame;
        controller->move((velocity + Vec3(0.f, fall, 0.f)) * kFrame);
    }
    Vec3 position() const { return controller->transform().position(); }
};

TEST(CharacterController, WalksUpAGentleSlopeAndStopsAtAWall) {
    engine::World world;
    const engine::Quat tilt = engine::euler(-10.f, 0.f, 0.f);  // rising along +Z
    staticBox(world, "Ramp", Vec3(0.f), {6.f, 0.4f, 20.f}, tilt);
    const Vec3 foot = tilt * Vec3(0.f, 0.2f, 4.f);  // where the wall stands on the ramp
    // The wall is 3 m tall but centred only 1 m above its foot, so it reaches 0.5 m below the
    // surface and leaves no gap.
    staticBox(world, "Wall", foot + Vec3(0.f, 1.f, 0.f), {6.f, 3.f, 0.4f});
    const float face = foot.z - 0.2f;
    Walker walker(world, tilt * Vec3(0.f, 0.2f + kHeight / 2.f + 0.02f, -8.f));
    const float startY = walker.position().y;
    std::vector<float> track;
    run(world, 10.f, [&] {
        walker.walk({0.f, 0.f, 1.5f});
        track.push_back(walker.position().z);
        return true;
    });
    EXPECT_GT(walker.position().y, startY + 1.5f);  // 11.5 m up a 10° slope
    EXPECT_TRUE(walker.controller->isGrounded());
    EXPECT_LE(walker.position().z + kRadius, face + 0.005f);  // never into the wall
    EXPECT_GT(walker.position().z + kRadius, face - 0.05f);   // but right up against it
    // At 1.5 m/s the 11.5 m take under 8 s of the 10, so the last 60 frames are all spent against
    // the wall.
    EXPECT_NEAR(track.back(), track[track.size() - 60], 1e-3f);  // and it stays there
    EXPECT_TRUE(walker.controller->collisionFlags() & engine::CharacterController::kSides);
}

struct StepCase {
    const char* name;
    float height;  // m
    bool climbed;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, AreClimbedUpToTheStepOffset) {
    engine::World world;
    ground(world);
    const float h = GetParam().height;
    staticBox(world, "Step", {0.f, h / 2.f, 4.f}, {4.f, h, 4.f});
    Walker walker(world, {0.f, kHeight / 2.f + 0.01f, 0.f});
    walker.controller->setStepOffset(0.3f);
    run(world, 3.f, [&] {
        walker.walk({0.f, 0.f, 1.5f});
        return true;
    });
    // The step's front is at z = 2. A climber gets to about 4.5 in 3 s, short of the far edge at
    // 6; a blocked walker stops near 1.7, its radius before the front.
    EXPECT_EQ(walker.position().z > 2.f + kRadius, GetParam().climbed);
    EXPECT_NEAR(walker.position().y, kHeight / 2.f + (GetParam().climbed ? h : 0.f), 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Heights, Steps,
                         ::testing::Values(StepCase{"Kerb", 0.2f, true}, StepCase{"Ledge", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Counter : engine::Component, engine::TriggerListener {
    int enters = 0, exits = 0;
    void onTriggerEnter(engine::Collider&) override { ++enters; }
    void onTriggerExit(engine::Collider&) override { ++exits; }
};

TEST(CharacterController, IsSeenByTriggerVolumesItWalksThrough) {
    engine::World world;
    ground(world);
    // The zone spans z = 2.5 to 3.5, and 5 s at 1.5 m/s carries the walker to about 7.5, so it
    // enters and fully leaves.
    engine::GameObject& zone = staticBox(world, "Zone", {0.f, 1.f, 3.f}, {3.f, 2.f, 1.f});
    zone.getComponent<engine::BoxCollider>()->setTrigger(true);
    Counter& counter = zone.addComponent<Counter>();
    Walker walker(world, {0.f, kHeight / 2.f + 0.01f, 0.f});
    run(world, 5.f, [&] {
        walker.walk({0.f, 0.f, 1.5f});
        return true;
    });
    EXPECT_GT(walker.position().z, 6.f);  // a trigger does not stop it
    EXPECT_EQ(counter.enters, 1);
    EXPECT_EQ(counter.exits, 1);
}

}  // namespace
