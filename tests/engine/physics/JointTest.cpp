#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/ConfigurableJoint.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::JointAxis;
using engine::JointMotion;
using engine::Vec3;

namespace {

constexpr float kRestHeight = Truck::kWheelRadius + Truck::kSuspension * 0.5f - 0.15f;
constexpr JointAxis kAxes[] = {JointAxis::X,        JointAxis::Y,        JointAxis::Z,
                               JointAxis::AngularX, JointAxis::AngularY, JointAxis::AngularZ};
// A fifth-wheel coupling: no play at the kingpin, the trailer swings freely about the
// vertical and pitches and rolls a little.
constexpr JointMotion kAuthored[] = {JointMotion::Locked,  JointMotion::Locked, JointMotion::Locked,
                                     JointMotion::Limited, JointMotion::Free,   JointMotion::Limited};

// A 6 t trailer whose front rests on the truck's hitch and whose back stands on one axle.
struct Rig {
    engine::World world;
    Truck t;
    engine::Rigidbody* trailer = nullptr;
    engine::ConfigurableJoint* joint = nullptr;
    std::vector<engine::WheelCollider*> axle;

    Rig() {
        ground(world);
        t = truck(world, {0.f, kRestHeight, 0.f});
        world.construct([&] {
            engine::GameObject& root = world.createObject("Trailer");
            root.transform().setPosition(t.transform().transformPoint(Truck::kHitch));
            trailer = &root.addComponent<engine::Rigidbody>();
            trailer->setMass(6000.f);
            auto& deck = root.addComponent<engine::BoxCollider>();
            deck.setSize({2.4f, 0.6f, 9.f});
            deck.setCenter({0.f, 0.35f, -4.5f});
            const float mountY = kRestHeight - root.transform().position().y;
            const float load = 6000.f * 9.81f * 0.6f / 2.f;
            axle = {&wheel(world, root, "AxleLeft", {-1.1f, mountY, -7.5f}, load),
                    &wheel(world, root, "AxleRight", {1.1f, mountY, -7.5f}, load)};
            joint = &root.addComponent<engine::ConfigurableJoint>();
            joint->setConfiguredInWorldSpace(true);
            restoreMotions();
            joint->setLinearLimit(0.f);
            joint->setAngularXLimits(-10.f, 10.f);
            joint->setAngularZLimit(5.f);
            joint->setConnectedBody(t.body);
        });
        run(world, 2.f);
    }

    void brakeTrailer(float newtonMetres) const {
        for (auto* w : axle) w->setBrakeTorque(newtonMetres);
    }
    void restoreMotions() const {
        for (int i = 0; i < 6; ++i) joint->setMotion(kAxes[i], kAuthored[i]);
    }
    float hitchGap() const {
        return glm::length(t.transform().transformPoint(Truck::kHitch) -
                           trailer->transform().transformPoint(joint->anchor()));
    }
    // Drives for `seconds` and gives the widest gap at the hitch on the way.
    float driveAndWatch(float torque, float steer, float seconds) {
        t.drive(torque);
        t.steer(steer);
        float widest = 0.f;
        run(world, seconds, [&] {
            widest = std::max(widest, hitchGap());
            return true;
        });
        return widest;
    }
};

TEST(Joint, ConnectingPlacesTheConnectedAnchorWhereTheAnchorIs) {
    Rig rig;
    EXPECT_LT(glm::length(rig.joint->connectedAnchor() - Truck::kHitch), 0.01f);
    EXPECT_EQ(rig.joint->connectedBody(), rig.t.body);
}

TEST(Joint, TheTrailerFollowsThroughATurnWithoutLeavingTheHitch) {
    Rig rig;
    const Vec3 start = rig.trailer->transform().position();
    const float widest = rig.driveAndWatch(4000.f, 15.f, 10.f);
    EXPECT_LT(widest, 0.05f);
    EXPECT_GT(glm::length(rig.trailer->transform().position() - start), 15.f);
    const float truckYaw = rig.t.transform().eulerAngles().y;
    const float trailerYaw = rig.trailer->transform().eulerAngles().y;
    EXPECT_GT(engine::deltaAngle(0.f, trailerYaw), 20.f);  // turned right behind the truck
    EXPECT_LT(std::abs(engine::deltaAngle(trailerYaw, truckYaw)), 35.f);
    EXPECT_NEAR(rig.trailer->transform().up().y, 1.f, 0.05f);
}

TEST(Joint, ClearedAndFreedTheTrailerStaysBehindAndReconnectedItIsHeldAgain) {
    Rig rig;
    rig.brakeTrailer(5000.f);  // as the game parks an uncoupled trailer
    rig.joint->setConnectedBody(nullptr);
    for (JointAxis axis : kAxes) rig.joint->setMotion(axis, JointMotion::Free);
    EXPECT_EQ(rig.joint->connectedBody(), nullptr);
    rig.driveAndWatch(4000.f, 0.f, 5.f);
    EXPECT_GT(rig.hitchGap(), 5.f);

    // Coupling again the way the game does: the trailer is put on the hitch, connected,
    // and its authored motions come back.
    rig.t.drive(0.f);
    rig.t.brake(8000.f);
    run(rig.world, 3.f);
    rig.t.brake(0.f);
    rig.brakeTrailer(0.f);
    engine::Transform& trailer = rig.trailer->transform();
    trailer.setPositionAndRotation(rig.t.transform().transformPoint(Truck::kHitch), rig.t.transform().rotation());
    rig.joint->setConnectedBody(rig.t.body);
    rig.restoreMotions();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rig.joint->motion(kAxes[i]), kAuthored[i]);
    run(rig.world, 1.f);
    EXPECT_LT(rig.driveAndWatch(4000.f, -15.f, 8.f), 0.05f);
}

}  // namespace
