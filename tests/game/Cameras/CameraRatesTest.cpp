// How fast the driving cameras move and where their thresholds sit: a few frames from a
// known state against the rule's own rate, and cases just either side of each threshold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CabScene.h"
#include "RigScene.h"
#include "engine/math/Scalar.h"

namespace {

using boleia::testing::CabScene;
using boleia::testing::CameraScene;
using boleia::testing::RigScene;
using engine::Vec3;
using game::Marchas;

constexpr float kFrame = CameraScene::kFrame;

// Where a value chasing `target` at `rate` per second is after `frames` frames.
float approach(float from, float target, float rate, int frames) {
    return target + (from - target) * std::pow(1.f - rate * kFrame, static_cast<float>(frames));
}

struct SwingCase {
    const char* name;
    float speed;  // m/s along the truck's heading, which is 90
    float yaw;    // target yaw after one frame in return mode
    float pitch;  // target pitch
};

void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }

class OrbitSwingBack : public ::testing::TestWithParam<SwingCase> {};

TEST_P(OrbitSwingBack, StartsOnlyAboveOneMetreASecondEitherWay) {
    const SwingCase& c = GetParam();
    RigScene scene;
    scene.drive(90.f, c.speed);
    scene.frames(2);
    scene.rig.NovaYRot = 150.f;  // where the player left the camera
    scene.rig.Altura = 40.f;
    scene.rig.Voltar = true;
    scene.frame();
    EXPECT_NEAR(engine::deltaAngle(c.yaw, scene.rig.NovaYRot), 0.f, 1e-3f) << scene.rig.NovaYRot;
    EXPECT_FLOAT_EQ(scene.rig.Altura, c.pitch);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, OrbitSwingBack,
    ::testing::Values(SwingCase{"JustAboveForward", 1.05f, 90.f, 16.f},   // behind, at the authored pitch
                      SwingCase{"JustBelowForward", 0.95f, 150.f, 40.f},  // keeps the player's view
                      SwingCase{"JustAboveReversing", -1.05f, 270.f, 16.f},  // in front of the truck
                      SwingCase{"JustBelowReversing", -0.95f, 150.f, 40.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitFollow, YawChasesItsTargetAtTwoAndPitchAtThreeASecond) {
    for (int frames : {1, 15}) {
        SCOPED_TRACE(frames);
        RigScene scene;
        scene.frames(2);
        ASSERT_NEAR(scene.pivotYaw(), 0.f, 1e-3f);
        scene.rig.NovaYRot = 90.f;
        scene.rig.AlturaLerp = 0.f;
        scene.frames(frames);
        EXPECT_NEAR(scene.pivotYaw(), approach(0.f, 90.f, 2.f, frames), 1e-2f);
        EXPECT_NEAR(scene.rig.AlturaLerp, approach(0.f, 16.f, 3.f, frames), 1e-3f);
        EXPECT_NEAR(scene.rig.transform().eulerAngles().x, scene.rig.AlturaLerp, 1e-2f);
    }
}

TEST(OrbitWall, TheCameraStopsWhereAFifthOfAMetreSphereTouchesTheWall) {
    for (float gap : {2.f, 3.f, 5.f}) {
        SCOPED_TRACE(gap);
        RigScene scene;
        scene.rig.Altura = 0.f;  // level: the camera at (0, 2, -6.4)
        scene.frames(2);
        scene.wallBehind(gap);
        scene.frames(2);
        const Vec3 at = scene.camera.position();
        EXPECT_NEAR(at.z, -(gap - 0.2f), 0.01f) << "the probe's centre, 0.2 m short of the wall";
    }
}

struct CabReturnCase {
    const char* name;
    float kmh;
    bool eases;
};

void PrintTo(const CabReturnCase& c, std::ostream* os) { *os << c.name; }

class CabReturn : public ::testing::TestWithParam<CabReturnCase> {};

TEST_P(CabReturn, EasesBackAtOneASecondOnlyAboveOneKilometreAnHour) {
    for (int frames : {1, 20}) {
        SCOPED_TRACE(frames);
        CabScene scene;  // no "tempoCamInt": returning from the first idle frame
        scene.caminhao.Velocity = GetParam().kmh;
        scene.cab.NovaYRot = 30.f;
        scene.frames(frames);
        EXPECT_NEAR(scene.yaw(), GetParam().eases ? approach(30.f, 0.f, 1.f, frames) : 30.f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, CabReturn,
                         ::testing::Values(CabReturnCase{"Moving", 50.f, true},
                                           CabReturnCase{"JustAbove", 1.05f, true},
                                           CabReturnCase{"JustBelow", 0.95f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CabFieldOfView, WidensAtThreeASecond) {
    for (int frames : {1, 10}) {
        SCOPED_TRACE(frames);
        CabScene scene;
        scene.caminhao.MarchaAtual = Marchas::Frente;
        scene.caminhao.EngineOn = true;
        scene.caminhao.ComandosMoveY = 1.f;
        scene.caminhao.Velocity = 100.f;  // a full term: toward 73 degrees
        scene.frames(frames);
        EXPECT_NEAR(scene.camera.fieldOfView(), 60.f + approach(0.f, 13.f, 3.f, frames), 1e-3f);
    }
}

}  // namespace
