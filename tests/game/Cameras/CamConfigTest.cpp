#include <gtest/gtest.h>

#include <optional>

#include "RigScene.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "game/Cameras/CamConfig.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::CamConfig;

using boleia::testing::RigScene;

struct CamConfigTest : RigScene, ::testing::Test {};

void expectAngle(float actual, float expected, float tolerance = 0.5f) {
    EXPECT_NEAR(engine::deltaAngle(expected, actual), 0.f, tolerance) << actual << " vs " << expected;
}

TEST(CamConfig, SwingsBackBehindAMovingTruckAfterTheIdleTimeFromTheSettings) {
    struct Case {
        std::optional<int> tempoCamExt;
        float speed;         // m/s along the truck's heading
        float expectedYaw;   // where the rig ends up
        float idleSeconds;   // before it starts to swing
    };
    const Case cases[] = {
        {std::nullopt, 5.f, 90.f, 5.f},  // behind the truck after the default 5 s
        {2, 5.f, 90.f, 2.f},
        {2, -5.f, 270.f, 2.f},           // reversing: in front of the truck
        {2, 0.5f, 150.f, 2.f},           // standing: keeps the player's angle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        RigScene scene;
        if (c.tempoCamExt) engine::Settings::setInt("tempoCamExt", *c.tempoCamExt);
        scene.drive(90.f, c.speed);
        scene.frames(2);
        // 144 px in one frame at 60 fps turns the target by 6 degrees.
        for (int i = 0; i < 10; ++i) scene.orbit({144.f, 0.f});
        scene.seconds(c.idleSeconds - 0.5f);
        EXPECT_FALSE(scene.rig.Voltar);
        expectAngle(scene.rig.NovaYRot, 150.f);
        scene.seconds(4.f);
        expectAngle(scene.pivotYaw(), c.expectedYaw);
    }
}

TEST(CamConfig, OneFingerOrbitsTheRigAndPitchStaysBetweenMinusTenAndEighty) {
    struct Case {
        Vec2 drag;  // pixels in one frame
        float yawChange;
        float pitch;
    };
    const Case cases[] = {
        {{60.f, 0.f}, 2.5f, 16.f},      // 60 px x 2.5 / 60 fps
        {{-120.f, 0.f}, -5.f, 16.f},
        {{0.f, 40.f}, 0.f, 13.f},       // dragging up lowers the view
        {{0.f, -40.f}, 0.f, 19.f},
        {{0.f, 2000.f}, 0.f, -10.f},
        {{0.f, -2000.f}, 0.f, 80.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag.x + c.drag.y);
        RigScene scene;
        scene.frame();
        const float before = scene.rig.NovaYRot;
        scene.orbit(c.drag);
        EXPECT_NEAR(scene.rig.NovaYRot - before, c.yawChange, 1e-3f);
        EXPECT_NEAR(scene.rig.Altura, c.pitch, 1e-3f);
        scene.seconds(3.f);  // the standing truck keeps the angle; the rig eases onto it
        expectAngle(scene.pivotYaw(), c.yawChange);
        EXPECT_NEAR(scene.rig.transform().eulerAngles().x, engine::repeatDegrees(c.pitch), 0.5f);
    }
}

TEST_F(CamConfigTest, AFingerOnTheInterfaceNeverTurnsTheCamera) {
    frame();
    press(kButtonCentre, 0);
    move(kButtonCentre + Vec2(40.f, 0.f), 0);
    move(kOpenScreen, 0);  // off the button, still the same finger
    EXPECT_FALSE(rig.RotPermitida);
    EXPECT_FLOAT_EQ(rig.NovaYRot, 0.f);

    // A second finger orbits while the first slides on the button: only the orbiting
    // finger's movement counts.
    press(kOpenScreen + Vec2(0.f, 200.f), 1);
    input.move(0, kOpenScreen + Vec2(0.f, 300.f));
    input.move(1, kOpenScreen + Vec2(60.f, 200.f));
    frame();
    EXPECT_NEAR(rig.NovaYRot, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.Altura, 16.f);
}

TEST(CamConfig, TwoFingersPinchTheDistanceWithinItsLimits) {
    struct Case {
        float spread;  // change of the gap between the fingers in one frame, pixels
        float startDistance;
        float distance;
        float rate = 0.007f;  // taxaZoom, metres per pixel
    };
    const Case cases[] = {
        {100.f, 6.4f, 5.7f},   // spreading brings the camera closer
        {-100.f, 6.4f, 7.1f},  // pinching moves it away
        {1000.f, 6.4f, 3.f},   // never nearer than minDistance
        {-100.f, 19.5f, 20.f},  // nor farther than maxDistance
        {-100.f, 6.4f, 10.4f, 0.04f},  // the authored rate: the driving scene's zoom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        RigScene scene;
        scene.rig.distance = c.startDistance;
        scene.rig.taxaZoom = c.rate;
        scene.frame();
        scene.input.press(0, {800.f, 600.f});
        scene.input.press(1, {1200.f, 600.f});
        scene.frame();
        scene.input.move(0, {800.f - c.spread / 2.f, 600.f});
        scene.input.move(1, {1200.f + c.spread / 2.f, 600.f});
        scene.frame();
        EXPECT_NEAR(scene.rig.distance, c.distance, 1e-3f);
        EXPECT_FLOAT_EQ(scene.rig.NovaYRot, 0.f) << "no orbit while pinching";
        scene.frame();
        EXPECT_NEAR(scene.camera.localPosition().z, -c.distance, 1e-3f);
    }
}

TEST_F(CamConfigTest, LiftingTheSecondFingerEndsTheZoomAndTheOrbitGoesOn) {
    frame();
    input.press(0, {800.f, 600.f});
    input.press(1, {1200.f, 600.f});
    frame();
    lift({1200.f, 600.f}, 1);
    EXPECT_FALSE(rig.ZoomPermitido);
    move({860.f, 600.f}, 0);
    EXPECT_NEAR(rig.NovaYRot, 2.5f, 1e-3f);
    EXPECT_NEAR(rig.distance, 6.4f, 1e-5f);
}

TEST(CamConfig, AWallBetweenTruckAndCameraBringsTheCameraInFrontOfIt) {
    struct Case {
        float gap;  // metres from the truck to the wall's face
        int layer;
        bool stopsCamera;
    };
    const Case cases[] = {
        {3.f, RigScene::kWallLayer, true},
        {5.f, RigScene::kWallLayer, true},
        {9.f, RigScene::kWallLayer, false},  // beyond the camera
        {3.f, 3, false},           // a layer the rig does not avoid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        RigScene scene;
        scene.rig.Altura = 0.f;  // a level view: the camera at (0, 2, -6.4)
        scene.frames(2);
        auto& wall = scene.wallBehind(c.gap, c.layer);
        scene.frames(2);
        const Vec3 at = scene.camera.position();
        if (c.stopsCamera) {
            EXPECT_GT(at.z, -c.gap) << "the camera is on the truck's side of the wall";
            EXPECT_LT(at.z, -c.gap + 0.5f) << "and right at it";
            EXPECT_NEAR(at.y / at.z, 2.f / -6.4f, 1e-3f) << "on the line from the truck";
        } else {
            EXPECT_NEAR(at.z, -6.4f, 1e-3f);
        }
        wall.setActive(false);
        scene.frame();
        EXPECT_NEAR(scene.camera.localPosition().z, -6.4f, 1e-4f) << "back at its offset in one frame";
        EXPECT_NEAR(scene.camera.localPosition().y, 2.f, 1e-4f);
    }
}

TEST_F(CamConfigTest, FollowsTheTruckAndEasesThePitchUpFromLevel) {
    drive(0.f, 10.f);
    frame();
    const float firstPitch = rig.transform().eulerAngles().x;
    EXPECT_GT(firstPitch, 0.f);
    EXPECT_LT(firstPitch, 2.f);
    seconds(2.f);
    EXPECT_NEAR(glm::length(rig.transform().position() - truck.transform().position()), 0.f, 1e-4f);
    seconds(2.f);
    EXPECT_NEAR(rig.transform().eulerAngles().x, 16.f, 0.1f);
}

TEST_F(CamConfigTest, FollowsAnInterpolatedTruckWhereItIsDrawn) {
    body.setInterpolation(engine::Rigidbody::Interpolation::Interpolate);
    drive(0.f, 20.f);
    bool betweenSteps = false;
    for (int i = 0; i < 30; ++i) {
        frame();
        const Vec3 drawn(world.drawnMatrix(truck.transform())[3]);
        EXPECT_NEAR(glm::length(rig.transform().position() - drawn), 0.f, 1e-4f);
        betweenSteps |= glm::length(drawn - truck.transform().position()) > 0.05f;
    }
    EXPECT_TRUE(betweenSteps) << "the truck was drawn between its physics steps";
}

}  // namespace
