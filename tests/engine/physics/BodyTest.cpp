/*
 * Runs small scenes through the physics world and checks where bodies end up and when they sleep.
 * The scenes are built with shared helpers for the ground, boxes and running time, and the results
 * are read from the transforms that the simulation writes. Writes go the other way too: moving the
 * transform of a body, kinematic or dynamic, moves it in the simulation. The interpolation test
 * separates the pose of the last step, which game code reads, from the pose that is drawn.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::Vec3;

namespace {

TEST(Body, DroppedBoxComesToRestOnTheGroundAndSleeps) {
    engine::World world;
    ground(world);
    engine::Rigidbody& box = dynamicBox(world, "Box", {0.f, 3.f, 0.f}, Vec3(1.f));
    run(world, 3.f);
    // The box is 1 m high and the ground's top is at 0, so its centre rests at 0.5.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(box.velocity()), 0.05f);
    run(world, 3.f);
    EXPECT_TRUE(box.isSleeping());
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST(Body, NothingMovesWhileTimeIsStopped) {
    engine::World world;
    ground(world);
    engine::Rigidbody& box = dynamicBox(world, "Box", {0.f, 3.f, 0.f}, Vec3(1.f));
    // Short enough to leave the box falling in mid-air, so any time that still passed would show
    // as movement.
    run(world, 0.2f);
    const Vec3 before = box.transform().position();
    world.time().setTimeScale(0.f);
    run(world, 1.f);
    EXPECT_EQ(box.transform().position(), before);
}

TEST(Body, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    engine::World world;
    ground(world);
    engine::Rigidbody& crate = dynamicBox(world, "Crate", {0.f, 0.5f, 0.f}, Vec3(1.f), 50.f);
    engine::Rigidbody& pusher = dynamicBox(world, "Pusher", {-3.f, 0.6f, 0.f}, Vec3(1.2f));
    pusher.setIsKinematic(true);
    // Starts far above any real gap, so the first frame replaces it. Taking the least over the
    // whole run catches a moment of deep overlap that the final positions would hide.
    float leastGap = 1e9f;
    run(world, 3.f, [&] {
        // At 2 m/s for 3 s the pusher goes from -3 to about 3, well past where the crate began.
        pusher.transform().translate({2.f * kFrame, 0.f, 0.f}, engine::Space::World);
        leastGap = std::min(leastGap, crate.transform().position().x - pusher.transform().position().x);
        return true;
    });
    EXPECT_GT(crate.transform().position().x, 1.5f);
    EXPECT_GT(leastGap, 1.1f - 0.08f);  // half of each, less about a step's travel of give
    EXPECT_NEAR(pusher.transform().position().y, 0.6f, 1e-4f);  // it goes only where it is moved
}

TEST(Body, KinematicBodyFallsOnceMadeDynamic) {
    engine::World world;
    ground(world);
    engine::Rigidbody& box = dynamicBox(world, "Box", {0.f, 3.f, 0.f}, Vec3(1.f));
    box.setIsKinematic(true);
    run(world, 1.f);
    EXPECT_FLOAT_EQ(box.transform().position().y, 3.f);
    box.setIsKinematic(false);
    run(world, 2.f);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST(Body, CollidersOnChildObjectsBelongToTheNearestAncestorsBody) {
    engine::World world;
    ground(world);
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* foot = nullptr;
    world.construct([&] {
        engine::GameObject& root = world.createObject("Body");
        root.transform().setPosition({0.f, 3.f, 0.f});
        body = &root.addComponent<engine::Rigidbody>();
        // The leg has neither a body nor a collider, so finding the body from the shin means
        // looking past the direct parent.
        engine::GameObject& leg = world.createObject("Leg", &root.transform());
        engine::GameObject& shin = world.createObject("Shin", &leg.transform());
        shin.transform().setLocalPosition({0.f, -1.f, 0.f});
        foot = &shin.addComponent<engine::BoxCollider>();
        foot->setSize(Vec3(1.f));
    });
    run(world, 3.f);
    EXPECT_EQ(foot->attachedRigidbody(), body);
    // The shin hangs 1 m below the root and its box reaches half a metre further, which leaves the
    // root at 1.5.
    EXPECT_NEAR(body->transform().position().y, 1.5f, 0.02f);  // resting on the shin's box
}

TEST(Body, MovingADynamicBodysTransformPlacesItThere) {
    engine::World world;
    ground(world);
    engine::Rigidbody& box = dynamicBox(world, "Box", {0.f, 0.5f, 0.f}, Vec3(1.f));
    run(world, 1.f);
    box.transform().setPositionAndRotation({10.f, 0.5f, 5.f}, engine::euler(0.f, 90.f, 0.f));
    // Running on after the move shows that the simulation took over the new pose and does not
    // write the old one back.
    run(world, 0.5f);
    EXPECT_NEAR(box.transform().position().x, 10.f, 0.01f);
    EXPECT_NEAR(box.transform().position().z, 5.f, 0.01f);
    EXPECT_NEAR(box.transform().eulerAngles().y, 90.f, 0.1f);
}

TEST(Body, AnInterpolatedBodyIsDrawnBetweenStepsWhileGameCodeSeesTheStepPose) {
    engine::World world;
    // With no gravity, the velocity set below is the only cause of movement.
    world.module<engine::PhysicsWorld>().setGravity(Vec3(0.f));
    engine::Rigidbody& box = dynamicBox(world, "Box", {0.f, 5.f, 0.f}, Vec3(1.f));
    box.setInterpolation(engine::Rigidbody::Interpolation::Interpolate);
    engine::GameObject& lamp = world.createObject("Lamp", &box.transform());
    lamp.transform().setLocalPosition({0.f, 1.f, 0.f});
    // Two of these frames make one fixed step, so the test can stop exactly at a step and halfway
    // between two.
    const float half = engine::Time::kFixedStep / 2.f;
    world.frame(half);
    world.frame(half);  // the first step
    box.setVelocity({10.f, 0.f, 0.f});
    world.frame(half);
    world.frame(half);  // a step moves it 0.2 m
    const float stepX = box.transform().position().x;
    EXPECT_NEAR(stepX, 0.2f, 1e-3f);
    // Drawing runs one step behind: right after a step it shows the pose of the step before, and
    // it moves towards the latest one as time passes. Half a step later it has covered 0.1 of the
    // 0.2 m.
    EXPECT_NEAR(world.drawnMatrix(box.transform())[3].x, stepX - 0.2f, 1e-3f);

    world.frame(half);  // halfway to the next step
    EXPECT_EQ(box.transform().position().x, stepX);
    EXPECT_NEAR(box.interpolatedPose().position.x, stepX - 0.1f, 1e-3f);
    EXPECT_NEAR(world.drawnMatrix(box.transform())[3].x, stepX - 0.1f, 1e-3f);
    // A child without a body is drawn along with its parent's drawn pose. Its height stays 5 + 1 =
    // 6.
    EXPECT_NEAR(world.drawnMatrix(lamp.transform())[3].x, stepX - 0.1f, 1e-3f);
    EXPECT_NEAR(world.drawnMatrix(lamp.transform())[3].y, 6.f, 1e-3f);

    box.setInterpolation(engine::Rigidbody::Interpolation::None);
    // Switching it off holds at once, with no frame in between, and the drawn matrix is then
    // exactly the transform's own.
    EXPECT_EQ(world.drawnMatrix(box.transform()), box.transform().localToWorld());
}

struct CenterOfMassCase {
    const char* name;
    float centerX;  // m along the plank
    bool staysUp;
};

void PrintTo(const CenterOfMassCase& c, std::ostream* os) { *os << c.name; }

class CenterOfMass : public ::testing::TestWithParam<CenterOfMassCase> {};

// A plank of which only the left half lies on a pillar stays up exactly while its centre
// of mass is above the pillar.
TEST_P(CenterOfMass, DecidesWhetherAnOverhangingPlankTips) {
    engine::World world;
    ground(world);
    // The pillar covers x from -2 to 0 with its top at 2, and the plank covers -2 to 2. A centre
    // of mass at -1 is over the pillar's middle, and one at 1 is 1 m past its edge.
    staticBox(world, "Pillar", {-1.f, 1.f, 0.f}, {2.f, 2.f, 1.f});
    engine::Rigidbody& plank = dynamicBox(world, "Plank", {0.f, 2.1f, 0.f}, {4.f, 0.2f, 1.f});
    plank.setCenterOfMass({GetParam().centerX, 0.f, 0.f});
    run(world, 3.f);
    // Lying flat, the plank's centre is at 2.1, so a height below 1.9 means it has tipped off.
    EXPECT_EQ(plank.transform().position().y > 1.9f, GetParam().staysUp);
    // The offset is given in the plank's own axes and has to turn with it, so this is checked for
    // the tipped plank as well.
    EXPECT_NEAR(plank.worldCenterOfMass().x - plank.transform().position().x,
                (plank.transform().rotation() * Vec3(GetParam().centerX, 0.f, 0.f)).x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Plank, CenterOfMass,
                         ::testing::Values(CenterOfMassCase{"OverThePillar", -1.f, true},
                                           CenterOfMassCase{"PastItsEdge", 1.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Body, SleepingAndWakingAtOnceLeavesTheBodyAwakeAndStill) {
    engine::World world;
    ground(world);
    engine::Rigidbody& box = dynamicBox(world, "Box", {0.f, 0.5f, 0.f}, Vec3(1.f));
    run(world, 0.5f);
    box.setVelocity({3.f, 0.f, 0.f});
    box.sleep();
    EXPECT_TRUE(box.isSleeping());
    // Going to sleep drops the velocity at once. If it were kept, waking would send the box off at
    // 3 m/s and the last check would fail.
    EXPECT_EQ(box.velocity(), Vec3(0.f));
    box.wakeUp();
    EXPECT_FALSE(box.isSleeping());
    const Vec3 before = box.transform().position();
    run(world, 0.5f);
    EXPECT_NEAR(glm::length(box.transform().position() - before), 0.f, 0.01f);
}

}  // namespace
