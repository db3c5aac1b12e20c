// When trigger volumes made of boxes call: in the step their boxes first meet and the
// step they part, exactly (turned boxes included), part by part, whatever sleeps, and
// with the layers that meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::Vec3;
using Journal = std::vector<std::string>;

namespace {

constexpr float kSpeed = 4.f;                 // m/s, of the mover
constexpr float kPerFrame = kSpeed * kFrame;  // m, how far it goes between two frames
constexpr float kHalfMover = 0.4f;            // m, half the side of the mover's cubes

// Writes down each call, naming the other collider's object, with where the watched
// transform stood along X in the step that called and in the step before.
struct Watcher : engine::Component, engine::TriggerListener {
    struct Where {
        float before, now;
    };
    const engine::Transform* watched = nullptr;
    Journal journal;
    std::vector<Where> at;
    Where steps{0.f, 0.f};
    void fixedUpdate() override {
        if (watched) steps = {steps.now, watched->position().x};  // what the coming step places
    }
    void onTriggerEnter(engine::Collider& other) override { note("enter ", other); }
    void onTriggerExit(engine::Collider& other) override { note("exit ", other); }
    void note(const char* what, engine::Collider& other) {
        journal.push_back(what + other.gameObject().name());
        at.push_back(steps);
    }
};

engine::GameObject& gate(engine::World& world, float yaw, int layer = 0) {
    engine::GameObject& g = staticBox(world, "Gate", {0.f, 1.f, 0.f}, Vec3(2.f), engine::euler(0.f, yaw, 0.f));
    g.setLayer(layer);
    g.getComponent<engine::BoxCollider>()->setTrigger(true);
    return g;
}

// A kinematic body with a cube at each local X offset, on `layer`.
engine::GameObject& mover(engine::World& world, const Vec3& at, const std::vector<std::pair<std::string, float>>& cubes,
                          int layer = 0, float yaw = 0.f) {
    engine::GameObject* root = nullptr;
    world.construct([&] {
        root = &world.createObject("Mover");
        root->setLayer(layer);
        root->transform().setPositionAndRotation(at, engine::euler(0.f, yaw, 0.f));
        root->addComponent<engine::Rigidbody>().setIsKinematic(true);
        for (const auto& [name, x] : cubes) {
            engine::GameObject& cube = world.createObject(name, &root->transform());
            cube.setLayer(layer);
            cube.transform().setLocalPosition({x, 0.f, 0.f});
            cube.addComponent<engine::BoxCollider>().setSize(Vec3(2.f * kHalfMover));
        }
    });
    return *root;
}

void driveAlongX(engine::World& world, engine::GameObject& m, float to) {
    run(world, 20.f, [&] {
        engine::Transform& t = m.transform();
        t.setPosition({std::min(t.position().x + kPerFrame, to), t.position().y, t.position().z});
        return t.position().x < to;
    });
    run(world, 0.1f);
}

struct CrossingCase {
    const char* name;
    float yaw;    // degrees, of the gate
    float turn;   // degrees, of the mover
    float z;      // m, of the mover's path
    float meets;  // m, the mover's |x| at which its cube and the gate touch
    bool trigger = false;  // the mover's cube too: its bounds may run ahead of it
};

class Crossings : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(Crossings, CallInTheFirstStepTheBoxesOverlapAndTheFirstTheyDoNot) {
    const CrossingCase& c = GetParam();
    engine::World world;
    Watcher& heard = gate(world, c.yaw).addComponent<Watcher>();
    engine::GameObject& m = mover(world, {-5.f, 1.f, c.z}, {{"Cube", 0.f}}, 0, c.turn);
    m.transform().find("Cube")->gameObject().getComponent<engine::BoxCollider>()->setTrigger(c.trigger);
    heard.watched = &m.transform();
    driveAlongX(world, m, 5.f);
    ASSERT_EQ(heard.journal, (Journal{"enter Cube", "exit Cube"}));
    constexpr float kRounding = 1e-4f;  // m
    EXPECT_LT(heard.at[0].before, -c.meets - kRounding);
    EXPECT_GE(heard.at[0].now, -c.meets - kRounding);
    EXPECT_LE(heard.at[1].before, c.meets + kRounding);
    EXPECT_GT(heard.at[1].now, c.meets + kRounding);
}

const float kDiagonal = std::sqrt(2.f);                   // m, half the diagonal of the 2 m gate
const float kMoverDiagonal = kHalfMover * std::sqrt(2.f);  // m, the same of the mover's cube
INSTANTIATE_TEST_SUITE_P(
    Gates, Crossings,
    ::testing::Values(CrossingCase{"Square", 0.f, 0.f, 0.f, 1.f + kHalfMover},
                      CrossingCase{"TurnedCornerFirst", 45.f, 0.f, 0.f, kDiagonal + kHalfMover},
                      // Its bounds reach 1.41 m, but beside the corner the gate is narrower.
                      CrossingCase{"TurnedPastTheSide", 45.f, 0.f, 1.2f, kDiagonal - (1.2f - kHalfMover) + kHalfMover},
                      // The turned cube's slanted side meets the gate's corner, 0.2 m below its own.
                      CrossingCase{"TurnedMoverPastTheCorner", 0.f, 45.f, 1.2f, 1.f + kMoverDiagonal - 0.2f},
                      CrossingCase{"TriggerPastTheSide", 45.f, 0.f, 1.2f, kDiagonal - (1.2f - kHalfMover) + kHalfMover,
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerOverlap, InsideTheBoundsOfATurnedGateButOutsideItNothingIsHeard) {
    engine::World world;
    Watcher& heard = gate(world, 45.f).addComponent<Watcher>();
    // The cube's nearest corner is 0.13 m past the gate's slanted side.
    engine::GameObject& m = mover(world, {1.2f, 1.f, 1.2f}, {{"Cube", 0.f}});
    run(world, 0.5f);
    EXPECT_TRUE(heard.journal.empty());
    m.transform().setPosition({0.9f, 1.f, 0.9f});  // 0.29 m into it
    run(world, 0.1f);
    EXPECT_EQ(heard.journal, (Journal{"enter Cube"}));
}

TEST(TriggerOverlap, EachPartOfABodyIsHeardOnItsOwn) {
    engine::World world;
    Watcher& heard = gate(world, 0.f).addComponent<Watcher>();
    engine::GameObject& m = mover(world, {-5.f, 1.f, 0.f}, {{"Nose", 1.5f}, {"Tail", -1.5f}});
    Watcher& body = m.addComponent<Watcher>();
    heard.watched = body.watched = &m.transform();
    driveAlongX(world, m, 5.f);
    ASSERT_EQ(heard.journal, (Journal{"enter Nose", "exit Nose", "enter Tail", "exit Tail"}));
    EXPECT_EQ(body.journal, (Journal{"enter Gate", "exit Gate", "enter Gate", "exit Gate"}));
    // The nose meets the gate with the body 2.9 m short of it; the tail leaves 2.9 m past.
    EXPECT_LT(heard.at[0].before, -2.9f);
    EXPECT_GE(heard.at[0].now, -2.9f);
    EXPECT_LE(heard.at[3].before, 2.9f);
    EXPECT_GT(heard.at[3].now, 2.9f);
}

TEST(TriggerOverlap, AGateMovedOntoAndOffARestingBodyCallsBothWays) {
    engine::World world;
    engine::GameObject& g = gate(world, 0.f);
    Watcher& heard = g.addComponent<Watcher>();
    mover(world, {6.f, 1.f, 0.f}, {{"Cube", 0.f}});
    run(world, 0.2f);
    g.transform().setPosition({6.f, 1.f, 0.f});
    run(world, 0.1f);
    EXPECT_EQ(heard.journal, (Journal{"enter Cube"}));
    g.transform().setPosition({0.f, 1.f, 0.f});
    run(world, 0.1f);
    EXPECT_EQ(heard.journal, (Journal{"enter Cube", "exit Cube"}));
}

TEST(TriggerOverlap, ASleepingBodyHearsAGateMadeAroundItAndItsDestructionOnce) {
    engine::World world;
    ground(world);
    engine::Rigidbody& box = dynamicBox(world, "Box", {0.f, 0.5f, 0.f}, Vec3(1.f));
    Watcher& heard = box.gameObject().addComponent<Watcher>();
    run(world, 4.f);
    ASSERT_TRUE(box.isSleeping());
    engine::GameObject& g = gate(world, 0.f);
    run(world, 0.1f);
    EXPECT_EQ(heard.journal, (Journal{"enter Gate"}));
    world.destroy(g);
    run(world, 0.5f);
    EXPECT_EQ(heard.journal, (Journal{"enter Gate", "exit Gate"}));
}

TEST(TriggerOverlap, AGateOnALayerHearsOnlyTheLayersItMeetsAndThoseLetInLater) {
    constexpr int kZones = 14, kTrucks = 9, kCars = 12;
    engine::World world;
    auto& physics = world.module<engine::PhysicsWorld>();
    for (int other = 0; other < engine::kLayerCount; ++other)
        physics.ignoreLayerCollision(kZones, other, other != kTrucks);
    Watcher& heard = gate(world, 0.f, kZones).addComponent<Watcher>();
    engine::GameObject& truck = mover(world, {-5.f, 1.f, 0.f}, {{"Truck", 0.f}}, kTrucks);
    engine::GameObject& car = mover(world, {-5.f, 1.f, 3.f}, {{"Car", 0.f}}, kCars);
    run(world, 0.1f);
    truck.transform().setPosition({0.f, 1.f, -0.5f});
    car.transform().setPosition({0.f, 1.f, 0.6f});
    run(world, 0.5f);
    EXPECT_EQ(heard.journal, (Journal{"enter Truck"}));
    physics.ignoreLayerCollision(kZones, kCars, false);
    run(world, 0.1f);
    EXPECT_EQ(heard.journal, (Journal{"enter Truck", "enter Car"}));
    truck.transform().setPosition({-5.f, 1.f, 0.f});
    car.transform().setPosition({5.f, 1.f, 0.f});
    run(world, 0.1f);
    EXPECT_EQ(heard.journal, (Journal{"enter Truck", "enter Car", "exit Truck", "exit Car"}));
}

TEST(TriggerOverlap, ABallIsHeardInTheStepsItsBoundsMeetAndLeaveTheGate) {
    constexpr float kRadius = 0.3f;  // m
    engine::World world;
    Watcher& heard = gate(world, 0.f).addComponent<Watcher>();
    engine::GameObject* ball = nullptr;
    world.construct([&] {
        ball = &world.createObject("Ball");
        ball->transform().setPosition({-5.f, 1.f, 0.f});
        ball->addComponent<engine::Rigidbody>().setIsKinematic(true);
        ball->addComponent<engine::SphereCollider>().setRadius(kRadius);
    });
    heard.watched = &ball->transform();
    driveAlongX(world, *ball, 5.f);
    ASSERT_EQ(heard.journal, (Journal{"enter Ball", "exit Ball"}));
    EXPECT_LT(heard.at[0].before, -1.f - kRadius);
    EXPECT_GE(heard.at[0].now, -1.f - kRadius);
    EXPECT_LE(heard.at[1].before, 1.f + kRadius);
    EXPECT_GT(heard.at[1].now, 1.f + kRadius);
}

TEST(TriggerOverlap, ATriggerOnAMovingBodyHearsTheStaticSolidsItPassesAndAKinematicSolidNone) {
    for (bool isTrigger : {true, false}) {
        SCOPED_TRACE(isTrigger ? "trigger" : "solid");
        engine::World world;
        staticBox(world, "Wall", {0.f, 1.f, 0.f}, Vec3(2.f));
        engine::GameObject& m = mover(world, {-5.f, 1.f, 0.f}, {{"Cube", 0.f}});
        m.transform().find("Cube")->gameObject().getComponent<engine::BoxCollider>()->setTrigger(isTrigger);
        Watcher& heard = m.addComponent<Watcher>();
        heard.watched = &m.transform();
        driveAlongX(world, m, 5.f);
        EXPECT_EQ(heard.journal, isTrigger ? (Journal{"enter Wall", "exit Wall"}) : Journal{});
        if (!isTrigger) continue;
        EXPECT_LT(heard.at[0].before, -1.4f);
        EXPECT_GE(heard.at[0].now, -1.4f);
    }
}

}  // namespace
