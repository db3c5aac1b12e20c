/*
 * Steps the cab camera frame by frame and checks the field of view and yaw it arrives at. The
 * drive model is disabled, so speed, gear, throttle, brake and steering stay as a case wrote them.
 * Fingers act through press, move and lift, which each run a frame, or through the input module
 * directly when several events belong to one frame. Table tests build a new scene per case,
 * because yaw and the eased field of view carry over from frame to frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CabScene.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "game/Cameras/CamInterna.h"
#include "game/Trucks/CaminhaoMove.h"

namespace {

using engine::Vec2;
using game::CaminhaoMove;
using game::CamInterna;
using game::Marchas;

using boleia::testing::CabScene;
using boleia::testing::CameraScene;

// For tests that need a single scene. The table tests use the suite name CamInterna instead, since
// googletest does not allow TEST and TEST_F in one suite.
struct CamInternaTest : CabScene, ::testing::Test {};

TEST(CamInterna, FieldOfViewFollowsSpeedThrottleAndBrake) {
    struct Case {
        Marchas gear;
        bool engineOn;
        float throttle;
        float kmh;
        bool brake;
        float fov;  // where it settles
    };
    const Case cases[] = {
        {Marchas::Neutro, false, 0.f, 0.f, false, 60.f},
        {Marchas::Frente, true, 1.f, 100.f, false, 73.f},
        {Marchas::Frente, true, 1.f, 180.f, false, 73.f},  // no wider than 73
        {Marchas::Frente, true, 0.f, 50.f, false, 63.25f},
        {Marchas::Frente, false, 1.f, 50.f, false, 63.25f},  // engine off: throttle ignored
        {Marchas::Neutro, true, 1.f, 50.f, false, 63.25f},   // neutral: throttle ignored
        {Marchas::Frente, true, 0.f, 100.f, true, 47.f},     // braking at speed
        {Marchas::Frente, true, 0.f, 20.f, true, 56.62f},
        {Marchas::Tras, true, 1.f, 50.f, false, 54.15f},     // reversing narrows a little
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fov);
        CabScene scene;
        scene.caminhao.MarchaAtual = c.gear;
        scene.caminhao.EngineOn = c.engineOn;
        scene.caminhao.ComandosMoveY = c.throttle;
        scene.caminhao.Velocity = c.kmh;
        scene.caminhao.Freiando(c.brake);
        // The view closes 3 x 1/60 = 5% of the remaining gap each frame, so after 300 frames even
        // a 13 degree change is well within the tolerance.
        scene.seconds(5.f);
        EXPECT_NEAR(scene.camera.fieldOfView(), c.fov, 0.01f);
    }
}

TEST_F(CamInternaTest, AStandingTruckShowsExactlySixtyDegreesFromTheFirstFrame) {
    // A value the camera must not ease from: chasing 60 from 75 at 3 a second would still show
    // 74.25 after one frame.
    camera.setFieldOfView(75.f);
    frame();
    EXPECT_EQ(camera.fieldOfView(), 60.f);
}

TEST(CamInterna, ADragTurnsTheViewWithinMinusThirtyFiveAndFifty) {
    struct Case {
        float dx;  // pixels per frame at 60 frames per second
        int frames;
        float yaw;
    };
    // A 200 px move turns 200 x 1.7 / 60 = 5.67 degrees, so 20 frames would add up to 113 and have
    // to stop at the limit on either side.
    const Case cases[] = {
        {200.f, 1, 200.f * 1.7f / 60.f},
        {200.f, 3, 3 * 200.f * 1.7f / 60.f},
        {200.f, 20, 50.f},
        {-200.f, 20, -35.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        CabScene scene;
        scene.frame();
        scene.dragEachFrame(c.dx, c.frames);
        EXPECT_NEAR(scene.yaw(), c.yaw, 1e-3f);
        EXPECT_NEAR(scene.cabObject.transform().localEulerAngles().x, 8.f, 1e-3f) << "keeps its pitch";
    }
}

TEST_F(CamInternaTest, ADragThatStartsOnTheInterfaceDoesNotTurnTheView) {
    frame();
    press(kButtonCentre);
    move(kButtonCentre + Vec2(200.f, 0.f));
    // Over open screen now, but where the finger was pressed decides, not where it has slid to.
    move(kOpenScreen);
    EXPECT_FALSE(cab.RotPermitida);
    EXPECT_NEAR(yaw(), 0.f, 1e-4f);
}

TEST_F(CamInternaTest, WithThreeFingersDownANewFingerDoesNotTakeOver) {
    frame();
    input.press(1, kButtonCentre);  // two fingers on the HUD
    input.press(2, kButtonCentre + Vec2(50.f, 0.f));
    frame();
    // This finger lands where a lone one would turn the view; it is refused because it is the
    // third one down.
    press(kOpenScreen, 0);
    move(kOpenScreen + Vec2(200.f, 0.f), 0);
    EXPECT_FALSE(cab.RotPermitida);
    EXPECT_NEAR(yaw(), 0.f, 1e-4f);
}

TEST_F(CamInternaTest, WithThreeFingersDownTheTurningFingerGoesOn) {
    frame();
    dragEachFrame(60.f, 1, 0);
    input.press(1, kButtonCentre);
    input.press(2, kButtonCentre + Vec2(50.f, 0.f));
    frame();
    // Another 60 px from where the first drag ended. Each 60 px is worth 1.7 degrees, so the total
    // is 3.4 and the frame with the extra presses adds nothing.
    move(kOpenScreen + Vec2(120.f, 0.f), 0);
    EXPECT_NEAR(yaw(), 2 * 60.f * 1.7f / 60.f, 1e-3f);
}

TEST(CamInterna, LeftAloneInAMovingTruckTheViewEasesIntoTheCurve) {
    struct Case {
        std::optional<int> tempoCamInt;
        float kmh;
        float secondsBeforeEasing;  // after the finger lifts
        bool eases;
    };
    const Case cases[] = {
        {std::nullopt, 50.f, 0.f, true},  // no setting: from the first frame
        {2, 50.f, 2.f, true},
        {std::nullopt, 0.5f, 0.f, false},  // standing: the view stays put
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsBeforeEasing);
        CabScene scene;
        if (c.tempoCamInt) engine::Settings::setInt("tempoCamInt", *c.tempoCamInt);
        scene.caminhao.Velocity = c.kmh;
        scene.caminhao.ComandosMoveX = 1.f;  // full right: look 17 degrees into the curve
        scene.frame();
        // The frame before may already have eased a little to the right; 20 moves of 5.67 degrees
        // reach the limit regardless.
        scene.dragEachFrame(-200.f, 20);  // all the way left, -35
        scene.lift(CameraScene::kOpenScreen);
        if (c.secondsBeforeEasing > 0.f) {
            // Stops 0.1 s short of the idle time, when the view must still be exactly where the
            // finger left it.
            scene.seconds(c.secondsBeforeEasing - 0.1f);
            EXPECT_NEAR(scene.yaw(), -35.f, 1e-3f);
        } else if (c.eases) {
            EXPECT_GT(scene.yaw(), -35.f) << "easing from the frame the finger lifted";
        }
        // Easing at 1 a second shrinks the 52 degrees between -35 and 17 to about 0.02 in this
        // time.
        scene.seconds(8.f);
        if (c.eases) {
            EXPECT_NEAR(scene.yaw(), 17.f, 0.1f);
        } else {
            EXPECT_NEAR(scene.yaw(), -35.f, 1e-3f);
        }
    }
}

}  // namespace
