/*
 * Runs the driving scene frame by frame and checks when the mirror camera is drawn, how much it
 * draws and where it looks. `showMirror` is fixed when the game is built, and the camera button
 * then brings up the view that has the mirror. Whether the camera draws is read from the
 * renderer's camera list, which changes from one frame to the next, so the tests step the game
 * before they ask.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Data/Layers.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "game/Cameras/Retrovisor.h"
#include "tests/content/Scenes/DrivingGame.h"

namespace {

using boleia::testing::DrivingGame;

struct Mirror {
    DrivingGame game;
    explicit Mirror(int showMirror) : game({{"showMirror", showMirror}}) {}

    engine::Camera& camera() const { return *game.object("CameraRetrovisor").getComponent<engine::Camera>(); }
    // The camera is matched by address, so another camera with the same settings does not count.
    bool drawn() {
        const auto cameras = game.world.module<engine::Renderer>().cameras();
        return std::find(cameras.begin(), cameras.end(), &camera()) != cameras.end();
    }
    // How many of the next `n` frames the mirror camera draws.
    int drawnFrames(int n) {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            game.frame();
            count += drawn() ? 1 : 0;
        }
        return count;
    }
    // The frame after the press lets the scene run once in the new view before a test looks at it.
    void cameraButton() {
        game.hud().TrocarCam();
        game.frame();
    }
};

TEST(Mirror, DrawsOnlyInTheCabViewWhenTheSettingAsksAndEveryOtherFrame) {
    Mirror off(0);
    off.cameraButton();
    EXPECT_FALSE(off.game.shown("RetrovisorD"));
    EXPECT_EQ(off.drawnFrames(10), 0);

    Mirror on(1);
    EXPECT_EQ(on.drawnFrames(10), 0) << "the exterior view has no mirror";
    on.cameraButton();
    ASSERT_TRUE(on.game.shown("RetrovisorD"));
    // Ten is even, so strict alternation gives exactly 5 whether the first frame is a drawn or a
    // skipped one.
    EXPECT_EQ(on.drawnFrames(10), 5) << "half the frame rate";
    on.game.frame();
    const bool last = on.drawn();
    on.game.frame();
    EXPECT_NE(on.drawn(), last) << "alternate frames, not five in a row";
    on.cameraButton();
    EXPECT_FALSE(on.game.shown("RetrovisorD"));
    EXPECT_EQ(on.drawnFrames(10), 0) << "back outside, the camera stops";
}

TEST(Mirror, IsASmallShortSightedViewOfTheWorldOnly) {
    Mirror mirror(1);
    mirror.cameraButton();
    const engine::Camera& camera = mirror.camera();
    const auto& texture = camera.targetTexture();
    ASSERT_TRUE(texture);
    // The bound is on the area, 24576 pixels, not on either side alone.
    EXPECT_LE(texture->width() * texture->height(), 256 * 96);
    EXPECT_EQ(mirror.game.object("Vista").getComponent<engine::RawImage>()->texture, texture);
    EXPECT_LE(camera.farClipPlane(), 150.f);
    for (const int layer : {0, content::layer::kWalls, content::layer::kTruck})
        EXPECT_TRUE(camera.drawsLayer(layer)) << layer;
    for (const int layer : {5, 20, 31}) EXPECT_FALSE(camera.drawsLayer(layer)) << layer;
}

TEST(Mirror, LooksBackFromTheRightMirrorAndShowsThePictureFlipped) {
    Mirror mirror(1);
    mirror.cameraButton();
    // The second pass turns the truck by 70 degrees: a camera with a fixed world direction could
    // pass at 0 but not there.
    for (int turn = 0; turn < 2; ++turn) {
        mirror.game.truck().transform().setRotation(engine::euler(0.f, 70.f * turn, 0.f));
        mirror.game.frames(2);
        const engine::Transform& truck = mirror.game.truck().transform();
        const engine::Transform& eye = mirror.camera().transform();
        // Below -0.95 is within about 18 degrees of straight back; above 0.05 is at least about 3
        // degrees to the right.
        EXPECT_LT(glm::dot(eye.forward(), truck.forward()), -0.95f) << "behind the truck";
        EXPECT_GT(glm::dot(eye.forward(), truck.right()), 0.05f) << "and a little out to its right";
        // Undoing the truck's rotation gives the offset along its own axes, so x means "to its
        // right" at both headings.
        const engine::Vec3 local = glm::inverse(truck.rotation()) * (eye.position() - truck.position());
        EXPECT_GT(local.x, 1.2f) << "beside the cab on the right";
        EXPECT_GT(local.y, 2.f);
    }
    const auto corners = engine::place(mirror.game.object("Vista"))->screenCorners();
    EXPECT_GT(corners[0].x, corners[1].x) << "the picture's left edge is on the right, as in a mirror";
}

}  // namespace
