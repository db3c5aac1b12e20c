/*
 * Steers the showroom orbit, the cab view and the waypoint path with simulated touches, wheel
 * notches and frames, and compares their angles, distances and fields of view with worked-out
 * numbers. A test builds a scene, feeds it input, then reads the component's public fields or its
 * transform. Turning depends on frame time and a frame lasts a sixtieth of a second, so 60 pixels
 * dragged in one frame at 5 degrees a pixel a second make 5 degrees. Input given directly through
 * the scene's input object needs a frame() after it before the result can be read.
 */
#include <gtest/gtest.h>

#include "CameraScene.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/Cameras/CamInternaOficina.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Cameras/MenuMoviment.h"

namespace {

using boleia::testing::CameraScene;
using engine::Vec2;
using engine::Vec3;

// The showroom camera on the scene's truck (tagged "Player", at the origin, heading 0).
struct ShowroomScene : CameraScene {
    // Declared before orbit because orbit is added to view's object: members are initialised in
    // declaration order, so swapping the two would use an unbound reference.
    engine::Camera& view;
    game::CameraAlt& orbit;

    explicit ShowroomScene(bool newZoom = false, bool noLimitX = false)
        : view(world.createObject("CameraShowroom").addComponent<engine::Camera>()),
          orbit(view.gameObject().addComponent<game::CameraAlt>()) {
        // Set before the first frame, so the camera's first update already runs with these values.
        // The distance can then vary by 8 metres and the field of view by 40 degrees.
        orbit.newZoom = newZoom;
        orbit.NoLimitX = noLimitX;
        orbit.minZoom = 4.f;
        orbit.maxZoom = 12.f;
        orbit.minFov = 30.f;
        orbit.maxFov = 70.f;
        frame();
    }
};

TEST(CameraAlt, StartsFacingTheFrontOfTheTruckItFindsByTag) {
    ShowroomScene scene;
    EXPECT_EQ(scene.orbit.car.get(), &scene.truck);
    // The truck's heading of 0 plus 210, the same yaw that Foco(true) gives.
    EXPECT_FLOAT_EQ(scene.orbit.rotationVector.y, 210.f);
    EXPECT_FLOAT_EQ(scene.orbit.rotationVector.x, 6.f);
}

TEST(CameraAlt, FocoFacesTheFrontOrTheRearFromTheTrucksOwnHeading) {
    ShowroomScene scene;
    scene.truck.transform().setRotation(engine::euler(0.f, 40.f, 0.f));
    scene.orbit.Foco(false);
    // Heading 40 plus 30. The front view adds 210 instead, which gives 250.
    EXPECT_NEAR(scene.orbit.rotationVector.y, 70.f, 1e-3f);
    scene.orbit.Foco(true);
    EXPECT_NEAR(scene.orbit.rotationVector.y, 250.f, 1e-3f);
    EXPECT_FLOAT_EQ(scene.orbit.rotationVector.x, 6.f);
    // The camera settles at its distance ahead of the truck and 30 degrees to its right,
    // 6 degrees above it, looking at it.
    scene.seconds(8.f);
    const Vec3 camera = scene.view.transform().position();
    EXPECT_NEAR(glm::length(camera), scene.orbit.distance, 0.05f);
    // The orbit yaw is the direction of view, so the camera stands on the opposite side: 250 - 180
    // = 70. The truck is at the origin, so the camera's position is also its offset from the
    // truck.
    EXPECT_NEAR(glm::degrees(std::atan2(camera.x, camera.z)), 40.f + 30.f, 0.5f);
    EXPECT_NEAR(glm::degrees(std::asin(camera.y / glm::length(camera))), 6.f, 0.2f);
    EXPECT_GT(glm::dot(scene.view.transform().forward(), -glm::normalize(camera)), 0.999f);
}

TEST(CameraAlt, ADragOrbitsAtFiveDegreesAPixelASecondUnlessItBeganOnTheInterface) {
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 drag;  // in one frame
        float yaw, pitch;
    };
    // Yaw starts at 210 and pitch at 6. Dragging 600 pixels up would give 6 - 50 = -44 and stops
    // at -1; 6000 pixels down would give 506 and stops at 30.
    const Case cases[] = {
        {"across", CameraScene::kOpenScreen, {60.f, 0.f}, 215.f, 6.f},
        {"down", CameraScene::kOpenScreen, {0.f, -60.f}, 210.f, 11.f},
        {"up, to the lowest pitch", CameraScene::kOpenScreen, {0.f, 600.f}, 210.f, -1.f},
        {"down, to the highest pitch", CameraScene::kOpenScreen, {0.f, -6000.f}, 210.f, 30.f},
        {"begun on a button", CameraScene::kButtonCentre, {60.f, 60.f}, 210.f, 6.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, since the orbit angles would carry over from one drag to the
        // next.
        ShowroomScene scene;
        scene.press(c.from);
        scene.move(c.from + c.drag);
        EXPECT_NEAR(scene.orbit.rotationVector.y, c.yaw, 1e-3f);
        EXPECT_NEAR(scene.orbit.rotationVector.x, c.pitch, 1e-3f);
        scene.lift(c.from + c.drag);
        EXPECT_FALSE(scene.orbit.RotPermitida);
    }
}

TEST(CameraAlt, TheYawStopsAtTheWindowUnlessFree) {
    for (bool free : {false, true}) {
        SCOPED_TRACE(free ? "free" : "limited");
        ShowroomScene scene(false, free);
        scene.orbit.Foco(false);  // 30
        scene.press(CameraScene::kOpenScreen);
        scene.move(CameraScene::kOpenScreen - Vec2(600.f, 0.f));  // 50 degrees to the left
        // With the truck at heading 0 the limited yaw runs from 25 to 335 by way of 180. From 30,
        // turning 50 degrees left would reach -20, so it stops at 25.
        EXPECT_NEAR(scene.orbit.rotationVector.y, free ? -20.f : 25.f, 1e-3f);
        scene.orbit.Foco(true);  // 210
        // The finger is still 600 pixels to the left, so this move covers 1800 pixels: 1800 x 5 /
        // 60 = 150 degrees. A free yaw is not wrapped, hence 360 and not 0.
        scene.move(CameraScene::kOpenScreen + Vec2(1200.f, 0.f));  // 150 degrees to the right
        EXPECT_NEAR(scene.orbit.rotationVector.y, free ? 360.f : 335.f, 1e-3f);
    }
}

TEST(CameraAlt, ClosingTwoFingersBy100PixelsZoomsOutBy07MetresOr3Degrees) {
    for (bool fov : {false, true}) {
        SCOPED_TRACE(fov ? "field of view" : "distance");
        ShowroomScene scene(fov);
        const float distance = scene.orbit.distance, angle = scene.view.fieldOfView();
        // Both fingers go down before the frame runs, so the camera first sees them together, 400
        // pixels apart, and does not allow turning.
        scene.input.press(0, {800.f, 540.f});
        scene.input.press(1, {1200.f, 540.f});
        scene.frame();
        EXPECT_FALSE(scene.orbit.RotPermitida);
        scene.move({1100.f, 540.f}, 1);
        EXPECT_NEAR(scene.orbit.distance, fov ? distance : distance + 0.7f, 1e-4f);
        EXPECT_NEAR(scene.view.fieldOfView(), fov ? angle + 3.f : angle, 1e-4f);
        scene.move({1100.f, 540.f}, 1);  // still: no change
        scene.move({100.f, 540.f}, 0);
        // At 0.7 metres or 3 degrees per 100 pixels, 1400 pixels are worth 9.8 metres or 42
        // degrees. Both exceed the whole range, so the limit is reached from any starting value.
        scene.move({1800.f, 540.f}, 1);  // spreading by 1400 zooms in, down to the limit
        EXPECT_NEAR(scene.orbit.distance, fov ? distance : scene.orbit.minZoom, 1e-4f);
        EXPECT_NEAR(scene.view.fieldOfView(), fov ? scene.orbit.minFov : angle, 1e-4f);
    }
}

TEST(CameraAlt, AMouseWheelZoomsAMetreOrFourDegreesANotch) {
    for (bool fov : {false, true}) {
        SCOPED_TRACE(fov ? "field of view" : "distance");
        ShowroomScene scene(fov);
        const float distance = scene.orbit.distance, angle = scene.view.fieldOfView();
        scene.input.scroll(2.f);  // away from the player: closer
        scene.frame();
        EXPECT_NEAR(scene.orbit.distance, fov ? distance : distance - 2.f, 1e-4f);
        EXPECT_NEAR(scene.view.fieldOfView(), fov ? angle - 8.f : angle, 1e-4f);
        // Fifty notches would be 50 metres or 200 degrees, far past either range.
        scene.input.scroll(-50.f);
        scene.frame();
        EXPECT_NEAR(scene.orbit.distance, fov ? distance : scene.orbit.maxZoom, 1e-4f);
        EXPECT_NEAR(scene.view.fieldOfView(), fov ? scene.orbit.maxFov : angle, 1e-4f);
    }
}

TEST(CamInternaOficina, StartedAtAPitchOf8ItTurnsBetweenMinus2And28) {
    CameraScene scene;
    auto& cab = scene.world.createObject("CamInternaOficina");
    cab.transform().setLocalEulerAngles({8.f, 0.f, 0.f});
    auto& turn = cab.addComponent<game::CamInternaOficina>();
    turn.cam = &cab;
    // The pitch limits come from the angle the object has when the component starts, 10 below and
    // 20 above it, so the 8 degrees have to be set before this frame.
    scene.frame();
    EXPECT_EQ(turn.minX, -2);
    EXPECT_EQ(turn.maxX, 28);
    scene.press(CameraScene::kOpenScreen);
    scene.move(CameraScene::kOpenScreen + Vec2(30.f, -60.f));  // 2 degrees a pixel a second
    EXPECT_NEAR(turn.NovaYRot, 1.f, 1e-4f);
    EXPECT_NEAR(turn.NovaXRot, 10.f, 1e-4f);
    for (int i = 0; i < 20; ++i) scene.move(CameraScene::kOpenScreen + Vec2(600.f * (i + 1), -600.f * (i + 1)));
    EXPECT_FLOAT_EQ(turn.NovaXRot, 28.f);
    EXPECT_FLOAT_EQ(turn.NovaYRot, 50.f);
    // The first step jumps back 12000 pixels, 400 degrees at once, and the later ones go on from
    // there, so both angles end on their lower limits.
    for (int i = 0; i < 40; ++i) scene.move(CameraScene::kOpenScreen + Vec2(-600.f * i, 600.f * i));
    EXPECT_FLOAT_EQ(turn.NovaXRot, -2.f);
    EXPECT_FLOAT_EQ(turn.NovaYRot, -35.f);
    const Vec3 angles = cab.transform().localEulerAngles();
    // Angles read back from the transform lie between 0 and 360, so -2 appears as 358 and -35 as
    // 325.
    EXPECT_NEAR(angles.x, 358.f, 1e-3f);
    EXPECT_NEAR(angles.y, 325.f, 1e-3f);
}

TEST(CamInternaOficina, ADragOnTheInterfaceDoesNotTurnIt) {
    CameraScene scene;
    auto& cab = scene.world.createObject("CamInternaOficina");
    auto& turn = cab.addComponent<game::CamInternaOficina>();
    turn.cam = &cab;
    scene.frame();
    scene.press(CameraScene::kButtonCentre);
    scene.move(CameraScene::kButtonCentre + Vec2(10.f, 10.f));
    EXPECT_FLOAT_EQ(turn.NovaYRot, 0.f);
    EXPECT_FLOAT_EQ(turn.NovaXRot, 0.f);
}

TEST(MenuMoviment, ThreeWaypointsWithoutLoopStopAfterTheThirdKeepingItsPosition) {
    CameraScene scene;
    auto& object = scene.world.createObject("CameraPasseio");
    auto& view = object.addComponent<engine::Camera>();
    auto& path = object.addComponent<game::MenuMoviment>();
    path.waypoints = {{0.f, 2.f, 5.f}, {5.f, 2.f, 5.f}, {5.f, 4.f, 0.f}};
    path.loop = false;
    // Lets the path note its starting rotation and field of view before the test changes them, as
    // these are what it eases back to.
    scene.frame();
    // Turned and zoomed away from where it started: it eases back.
    object.transform().setRotation(engine::euler(0.f, 90.f, 0.f));
    view.setFieldOfView(90.f);
    scene.frame();
    // One frame closes a sixtieth of the 30 degree gap to 60, half a degree. The rotation eases at
    // half that rate: 90 x 0.5 / 60 = 0.75 degrees.
    EXPECT_NEAR(view.fieldOfView(), 90.f - 30.f / 60.f, 1e-3f);
    EXPECT_NEAR(engine::angle(object.transform().rotation(), engine::kIdentity), 90.f * (1.f - 0.5f / 60.f), 0.15f);
    scene.seconds(10.f);
    EXPECT_FALSE(path.moving);
    // One past the last waypoint, whose index is 2.
    EXPECT_EQ(path.currentIndex, 3);
    EXPECT_LT(glm::length(object.transform().position() - Vec3(5.f, 4.f, 0.f)), 0.1f);
    EXPECT_NEAR(view.fieldOfView(), 60.f, 1e-2f);
}

TEST(MenuMoviment, ALoopStartsAgainAtTheFirstWaypoint) {
    CameraScene scene;
    auto& object = scene.world.createObject("CameraPasseio");
    auto& path = object.addComponent<game::MenuMoviment>();
    path.waypoints = {{0.f, 0.f, 1.f}, {0.f, 0.f, 2.f}};
    // Looping is not set here, so the test relies on it being on by default.
    scene.seconds(3.f);
    EXPECT_TRUE(path.moving);
    EXPECT_LT(path.currentIndex, 2);
}

}  // namespace
