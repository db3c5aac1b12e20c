/*
 * Checks which enter, exit and hit calls the physics sends, to whom and how often. Recorders on
 * both sides of a meeting write journals, which the tests compare whole, so a repeated or extra
 * call fails as surely as a lacking one. The trigger tests share Crossing, which is built first,
 * then altered if need be, then driven; the collision tests build their own worlds with a falling
 * box or ball.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::Vec3;
using Journal = std::vector<std::string>;

namespace {

// Writes down every call it hears, naming the other collider's object.
struct Recorder : engine::Component, engine::TriggerListener, engine::CollisionListener {
    Journal journal;
    std::vector<engine::Collision> collisions;
    void onTriggerEnter(engine::Collider& other) override { journal.push_back("enter " + other.gameObject().name()); }
    void onTriggerExit(engine::Collider& other) override { journal.push_back("exit " + other.gameObject().name()); }
    void onCollisionEnter(const engine::Collision& collision) override {
        journal.push_back("hit " + collision.gameObject().name());
        collisions.push_back(collision);
    }
};

// A static trigger volume, and a kinematic body whose collider sits on a child object,
// driven through the volume along X. Each has a recorder; the mover's is on the object
// holding the body.
struct Crossing {
    engine::World world;
    engine::GameObject* gate = nullptr;
    engine::GameObject* mover = nullptr;
    engine::BoxCollider* moverShape = nullptr;
    Recorder* gateRecorder = nullptr;
    Recorder* moverRecorder = nullptr;

    // The gate fills x = -1 to 1 and the shell is 0.8 m wide, so they overlap while the mover is
    // within 1.4 m of the centre. The shell's underside is at y = 0.6, clear of the ground, so
    // only the gate can show in its journal.
    explicit Crossing(bool moverIsTrigger = false) {
        ground(world);
        gate = &staticBox(world, "Gate", {0.f, 1.f, 0.f}, Vec3(2.f));
        gate->getComponent<engine::BoxCollider>()->setTrigger(true);
        gateRecorder = &gate->addComponent<Recorder>();
        world.construct([&] {
            mover = &world.createObject("Mover");
            mover->transform().setPosition({-5.f, 1.f, 0.f});
            mover->addComponent<engine::Rigidbody>().setIsKinematic(true);
            moverRecorder = &mover->addComponent<Recorder>();
            engine::GameObject& shell = world.createObject("Shell", &mover->transform());
            moverShape = &shell.addComponent<engine::BoxCollider>();
            moverShape->setSize(Vec3(0.8f));
            moverShape->setTrigger(moverIsTrigger);
        });
    }

    // Moves the mover along X at 4 m/s until it is at `x`.
    void driveTo(float x) {
        run(world, 10.f, [&] {
            engine::Transform& t = mover->transform();
            // A frame advances it by 4 / 60, about 0.067 m, so -5 to 5 takes about 150 frames,
            // well inside the 10 s cap. The min lands it exactly on x, which must lie ahead: an x
            // behind would be reached in one jump.
            t.setPosition({std::min(t.position().x + 4.f * kFrame, x), 1.f, 0.f});
            return t.position().x < x;
        });
        // The last position is set after its frame, so further frames are needed for the physics
        // to see it and send the calls.
        run(world, 0.1f);
    }
};

TEST(Trigger, ABodyPassingThroughCausesOneEnterAndOneExitOnBothSides) {
    for (bool moverIsTrigger : {false, true}) {
        SCOPED_TRACE(moverIsTrigger ? "trigger meets trigger" : "solid meets trigger");
        Crossing scene(moverIsTrigger);
        scene.driveTo(5.f);
        EXPECT_EQ(scene.gateRecorder->journal, (Journal{"enter Shell", "exit Shell"}));
        EXPECT_EQ(scene.moverRecorder->journal, (Journal{"enter Gate", "exit Gate"}));
    }
}

TEST(Trigger, DisabledCollidersCauseNoCalls) {
    Crossing moverOff;
    moverOff.moverShape->setEnabled(false);
    moverOff.driveTo(5.f);
    EXPECT_TRUE(moverOff.gateRecorder->journal.empty());
    EXPECT_TRUE(moverOff.moverRecorder->journal.empty());

    Crossing gateOff;
    gateOff.gate->getComponent<engine::BoxCollider>()->setEnabled(false);
    gateOff.driveTo(5.f);
    EXPECT_TRUE(gateOff.gateRecorder->journal.empty());
    EXPECT_TRUE(gateOff.moverRecorder->journal.empty());
}

TEST(Trigger, AColliderSwitchedOffInsideSendsOneExitToTheOtherSide) {
    Crossing scene;
    scene.driveTo(0.f);
    scene.moverShape->setEnabled(false);
    run(scene.world, 0.5f);
    EXPECT_EQ(scene.gateRecorder->journal, (Journal{"enter Shell", "exit Shell"}));
    // The side that was switched off gets no exit of its own, so its journal still ends with the
    // enter.
    EXPECT_EQ(scene.moverRecorder->journal, (Journal{"enter Gate"}));

    scene.moverShape->setEnabled(true);  // inside again: a fresh enter
    run(scene.world, 0.1f);
    EXPECT_EQ(scene.gateRecorder->journal, (Journal{"enter Shell", "exit Shell", "enter Shell"}));
}

TEST(Trigger, ABodyDestroyedInsideSendsOneExitAndNothingAfter) {
    Crossing scene;
    scene.driveTo(0.f);
    scene.world.destroy(*scene.mover);
    run(scene.world, 0.5f);
    // The mover's recorder sits on the destroyed object, so only the gate's journal may be read
    // from here on.
    EXPECT_EQ(scene.gateRecorder->journal, (Journal{"enter Shell", "exit Shell"}));
}

TEST(Collision, ALandingBoxHearsOneHitWithTheImpactSpeedAndContacts) {
    engine::World world;
    engine::GameObject& floor = ground(world);
    Recorder& floorRecorder = floor.addComponent<Recorder>();
    engine::Rigidbody& box = dynamicBox(world, "Box", {0.f, 2.5f, 0.f}, Vec3(1.f));
    Recorder& boxRecorder = box.gameObject().addComponent<Recorder>();
    run(world, 3.f);

    // These must stop the test on failure: front() below is undefined on an empty vector.
    ASSERT_EQ(boxRecorder.journal, (Journal{"hit Ground"}));
    ASSERT_EQ(floorRecorder.journal, (Journal{"hit Box"}));
    const engine::Collision& hit = boxRecorder.collisions.front();
    const float impact = std::sqrt(2.f * 9.81f * 2.f);  // after a 2 m fall
    // Relative velocity is the other side's minus the listener's own: 0 - (-6.26) gives +6.26 m/s
    // for the box, and the floor gets the opposite sign.
    EXPECT_NEAR(hit.relativeVelocity.y, impact, 0.4f);  // the ground comes up at it
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(&hit.transform(), &floor.transform());
    ASSERT_FALSE(hit.contacts.empty());
    for (const engine::ContactPoint& c : hit.contacts) {
        EXPECT_NEAR(c.point.y, 0.f, 0.05f);
        // The normal points towards the listener: up for the box, down for the floor.
        EXPECT_NEAR(c.normal.y, 1.f, 1e-3f);
    }
    const engine::Collision& felt = floorRecorder.collisions.front();
    EXPECT_EQ(felt.rigidbody, &box);
    EXPECT_NEAR(felt.relativeVelocity.y, -impact, 0.4f);
    EXPECT_NEAR(felt.contacts.front().normal.y, -1.f, 1e-3f);
}

TEST(Collision, IgnoredLayersPassThroughEachOtherSilently) {
    engine::World world;
    engine::GameObject& floor = ground(world);
    floor.setLayer(9);
    Recorder& floorRecorder = floor.addComponent<Recorder>();
    world.module<engine::PhysicsWorld>().ignoreLayerCollision(8, 9);
    engine::Rigidbody* ball = nullptr;
    world.construct([&] {
        engine::GameObject& object = world.createObject("Ball");
        object.setLayer(8);
        object.transform().setPosition({0.f, 1.f, 0.f});
        object.addComponent<engine::SphereCollider>();
        ball = &object.addComponent<engine::Rigidbody>();
    });
    run(world, 1.5f);
    // The slab's underside is at y = -1, so below -2 the ball has gone right through; free fall
    // gives about 11 m in 1.5 s.
    EXPECT_LT(ball->transform().position().y, -2.f);
    EXPECT_TRUE(floorRecorder.journal.empty());
    // Asked in the reverse order, since the setting holds for the pair and not for a direction.
    EXPECT_TRUE(world.module<engine::PhysicsWorld>().getIgnoreLayerCollision(9, 8));
}

}  // namespace
