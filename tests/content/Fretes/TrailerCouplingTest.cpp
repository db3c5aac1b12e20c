// Coupling rules of a trailer on the catalogue's tractor unit: the lock-out after a
// coupling or an uncoupling, what uncoupling leaves (a free joint, legs down, brakes on)
// and what coupling again gives back (the authored motion limits), and the job handed
// between trailer and truck.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "tests/content/Fretes/TrailerScene.h"

namespace content {
namespace {

using engine::JointAxis;
using engine::JointMotion;

// The order matters: motions() reports in it, and kAuthored lists its values in it.
constexpr JointAxis kAxes[] = {JointAxis::X, JointAxis::Y, JointAxis::Z,
                               JointAxis::AngularX, JointAxis::AngularY, JointAxis::AngularZ};

std::vector<JointMotion> motions(const engine::ConfigurableJoint& joint) {
    std::vector<JointMotion> out;
    for (JointAxis axis : kAxes) out.push_back(joint.motion(axis));
    return out;
}

// Coupled, the trailer cannot shift against the tractor or twist about Z; it pitches within limits
// about X and swings freely about Y.
const std::vector<JointMotion> kAuthored = {JointMotion::Locked, JointMotion::Locked, JointMotion::Locked,
                                            JointMotion::Limited, JointMotion::Free, JointMotion::Locked};
const std::vector<JointMotion> kFree(6, JointMotion::Free);

TEST(TrailerCoupling, StandsFreeUntilTheTractorReversesOntoIt) {
    TrailerScene scene;
    // Held by reference through the coupling, so the later checks see the same joint change.
    const engine::ConfigurableJoint& joint = *scene.trailer->joint;
    EXPECT_EQ(joint.connectedBody(), nullptr);
    EXPECT_EQ(motions(joint), kFree);
    EXPECT_TRUE(scene.trailer->legs->activeSelf());
    for (const game::TrailerWheel& wheel : scene.trailer->trailerWheels)
        EXPECT_EQ(wheel.wheelCollider->brakeTorque(), 5000.f);

    ASSERT_TRUE(scene.reverseOnto());
    EXPECT_EQ(joint.connectedBody(), scene.truckBody);
    EXPECT_EQ(motions(joint), kAuthored);
    EXPECT_FALSE(scene.trailer->legs->activeSelf());
    // The joint and the legs are checked straight after coupling, the brakes after a further 0.1 s
    // of running.
    scene.run(0.1f);
    for (const game::TrailerWheel& wheel : scene.trailer->trailerWheels)
        EXPECT_EQ(wheel.wheelCollider->brakeTorque(), 0.f);
}

// Tries to couple at 0, 0.9 and 1.1 s after uncoupling, and only the last try may succeed. It also
// shows that a refused contact does not restart the wait: counted from the try at 0.9 s, the last
// one would come after just 0.2 s.
TEST(TrailerCoupling, UncouplingFreesTheJointAndBrakesAndCouplingWaitsASecond) {
    TrailerScene scene;
    ASSERT_TRUE(scene.reverseOnto());
    // Coupling starts a lock-out too, so this lets it run out before the trailer is detached.
    scene.run(2.f);

    scene.truck->DetachTrailer();
    const engine::ConfigurableJoint& joint = *scene.trailer->joint;
    EXPECT_EQ(scene.truck->cargaCarreta.get(), nullptr);
    EXPECT_EQ(joint.connectedBody(), nullptr);
    EXPECT_EQ(motions(joint), kFree);
    EXPECT_TRUE(scene.trailer->legs->activeSelf());
    for (const game::TrailerWheel& wheel : scene.trailer->trailerWheels) {
        EXPECT_EQ(wheel.wheelCollider->brakeTorque(), 5000.f);
        // Drive torque must go as well as the brakes come on, or the wheels would work against
        // each other.
        EXPECT_EQ(wheel.wheelCollider->motorTorque(), 0.f);
    }

    // The two points still touch: a contact now, and just before the second is out, is ignored.
    scene.trailer->AttachTrailer(*scene.truck);
    EXPECT_EQ(joint.connectedBody(), nullptr);
    scene.run(0.9f);
    scene.trailer->AttachTrailer(*scene.truck);
    EXPECT_EQ(joint.connectedBody(), nullptr);
    EXPECT_EQ(scene.truck->cargaCarreta.get(), nullptr);

    scene.run(0.2f);
    scene.trailer->AttachTrailer(*scene.truck);
    EXPECT_EQ(joint.connectedBody(), scene.truckBody);
    EXPECT_EQ(motions(joint), kAuthored);
    EXPECT_EQ(scene.truck->cargaCarreta.get(), scene.trailer);
}

// Which side gives the job depends on the trailer. In the first block the trailer carries it and
// the truck's fields must take its values; in the second the job is set on the truck and must
// reach the trailer. The cargo number is idCarga on the trailer and varCarreta on the truck.
TEST(TrailerCoupling, ALoadedTrailerHandsItsJobToTheTruckAndAnEmptyOneTakesTheTrucks) {
    {
        TrailerScene scene(2);
        scene.trailer->Destino = 4;
        scene.trailer->Lucro = 5000;
        scene.trailer->idCarga = 2;
        ASSERT_TRUE(scene.reverseOnto());
        EXPECT_EQ(scene.truck->Destino, 4);
        EXPECT_EQ(scene.truck->Lucro, 5000);
        EXPECT_EQ(scene.truck->varCarreta, 2);
    }
    {
        TrailerScene scene(1);
        scene.truck->Destino = 7;
        scene.truck->Lucro = 12340;
        scene.truck->varCarreta = 1;
        ASSERT_TRUE(scene.reverseOnto());
        EXPECT_EQ(scene.trailer->Destino, 7);
        EXPECT_EQ(scene.trailer->Lucro, 12340);
        EXPECT_EQ(scene.trailer->idCarga, 1);
        // Uncoupled, both keep the job: coupling again hands it back.
        scene.truck->DetachTrailer();
        // Detaching clears the truck's link to the trailer, not the job fields.
        EXPECT_EQ(scene.truck->Destino, 7);
        EXPECT_EQ(scene.trailer->Destino, 7);
    }
}

TEST(TrailerCoupling, AWheelWithoutItsModelStopsTheTrailerWithAnError) {
    TrailerScene scene;
    engine::LogCapture log;
    // One wheel without a model is enough to switch the whole trailer component off.
    scene.trailer->trailerWheels[1].wheelModel = nullptr;
    scene.trailerBody->setVelocity({0.f, 0.f, 1.f});  // awake: the wheels are aligned
    scene.run(0.1f);
    EXPECT_FALSE(scene.trailer->enabled());
    // Has to be an ASSERT: back() on an empty list is undefined.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text,
              "CarretaBau wheel of the CarretaBau is missing wheel model. This wheel is disabled");
}

}  // namespace
}  // namespace content
