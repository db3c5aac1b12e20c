/*
 * Checks that the joint between truck and trailer holds while driving, lets go when released and
 * holds again once reconnected. Rig builds the coupled pair on flat ground and measures the hitch
 * gap from the two bodies' own transforms, so the figure means the same whether the joint is
 * connected or not. Each test starts from a fresh, settled Rig.
 */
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

struct Rig {
    engine::World world;
    Truck t;
    Trailer trailer;

    Rig() {
        ground(world);
        // The order matters: the trailer is placed at the truck's hitch, and the 2 s run lets the
        // springs settle before any measuring.
        t = truck(world, {0.f, Truck::kRestHeight, 0.f});
        trailer = physicstest::trailer(world, t);
        run(world, 2.f);
    }

    float hitchGap() const {
        return glm::length(t.transform().transformPoint(Truck::kHitch) -
                           trailer.body->transform().transformPoint(trailer.joint->anchor()));
    }
    // Drives for `seconds` and gives the widest gap at the hitch on the way.
    float driveAndWatch(float torque, float steer, float seconds) {
        // Torque and steering stay on the wheels after the return, so a later step must reset them
        // itself.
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
    EXPECT_LT(glm::length(rig.trailer.joint->connectedAnchor() - Truck::kHitch), 0.01f);
    EXPECT_EQ(rig.trailer.joint->connectedBody(), rig.t.body);
}

TEST(Joint, TheTrailerFollowsThroughATurnWithoutLeavingTheHitch) {
    Rig rig;
    const Vec3 start = rig.trailer.body->transform().position();
    const float widest = rig.driveAndWatch(4000.f, 15.f, 10.f);
    EXPECT_LT(widest, 0.05f);
    EXPECT_GT(glm::length(rig.trailer.body->transform().position() - start), 15.f);
    const float truckYaw = rig.t.transform().eulerAngles().y;
    const float trailerYaw = rig.trailer.body->transform().eulerAngles().y;
    EXPECT_GT(engine::deltaAngle(0.f, trailerYaw), 20.f);  // turned right behind the truck
    EXPECT_LT(std::abs(engine::deltaAngle(trailerYaw, truckYaw)), 35.f);
    EXPECT_NEAR(rig.trailer.body->transform().up().y, 1.f, 0.05f);
}

TEST(Joint, ClearedAndFreedTheTrailerStaysBehindAndReconnectedItIsHeldAgain) {
    Rig rig;
    rig.trailer.brake(5000.f);  // as the game parks an uncoupled trailer
    rig.trailer.joint->setConnectedBody(nullptr);
    for (JointAxis axis : kJointAxes) rig.trailer.joint->setMotion(axis, JointMotion::Free);
    EXPECT_EQ(rig.trailer.joint->connectedBody(), nullptr);
    // With 4000 N·m on two 0.5 m wheels the truck gets 16 kN on 8 t, just under 2 m/s², so 5 s is
    // ample for a 5 m gap.
    rig.driveAndWatch(4000.f, 0.f, 5.f);
    EXPECT_GT(rig.hitchGap(), 5.f);

    // Coupling again the way the game does: the trailer is put on the hitch, connected,
    // and its authored motions come back.
    rig.t.drive(0.f);
    rig.t.brake(8000.f);
    run(rig.world, 3.f);
    rig.t.brake(0.f);
    rig.trailer.brake(0.f);
    // The trailer has to be on the hitch before it is connected, because connecting takes the
    // connected anchor from where the anchor is at that moment.
    rig.trailer.body->transform().setPositionAndRotation(rig.t.transform().transformPoint(Truck::kHitch),
                                                         rig.t.transform().rotation());
    rig.trailer.joint->setConnectedBody(rig.t.body);
    rig.trailer.restoreMotions();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rig.trailer.joint->motion(kJointAxes[i]), kCoupling[i]);
    run(rig.world, 1.f);
    EXPECT_LT(rig.driveAndWatch(4000.f, -15.f, 8.f), 0.05f);
}

}  // namespace
