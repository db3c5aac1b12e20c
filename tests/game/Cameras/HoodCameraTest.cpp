/*
 * Follows a rigidbody's interpolation mode through a FixShake request, one physics step per frame:
 * unchanged at the call, off after the next step, back on after the one that follows.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Cameras/HoodCamera.h"

namespace {

using Interpolation = engine::Rigidbody::Interpolation;

// A little more than one fixed step, so each frame runs exactly one.
constexpr float kFrame = engine::Time::kFixedStep * 1.05f;

TEST(HoodCamera, FixShakeDropsInterpolationForOnePhysicsStep) {
    engine::World world;
    world.module<engine::PhysicsWorld>().setGravity(engine::Vec3(0.f));
    auto& object = world.createObject("CameraCapo");
    object.addComponent<engine::SphereCollider>();
    auto& body = object.addComponent<engine::Rigidbody>();
    body.setInterpolation(Interpolation::Interpolate);
    auto& hood = object.addComponent<game::HoodCamera>();
    // Four frames run in all, and their 5% surpluses add up to only 0.2 of a step, so none of them
    // runs a second step.
    world.frame(kFrame);

    hood.FixShake();
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate) << "nothing before the next step";
    world.frame(kFrame);
    EXPECT_EQ(body.interpolation(), Interpolation::None);
    world.frame(kFrame);
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate);
    // One more step shows that a single request does not repeat.
    world.frame(kFrame);
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate);
}

}  // namespace
