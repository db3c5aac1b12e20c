/*
 * Checks the camera's conversions between world and screen, its viewport and layer mask, and the
 * order in which the renderer takes cameras. The tests run without a window on a pretend screen of
 * 200 by 100, so expected positions can be worked out by hand: the centre is (100, 50) and the
 * width is twice the height. Cameras are components of objects in the fixture's world.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Camera;
using engine::Vec3;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { world.module<engine::Renderer>().setHeadlessScreenSize(200, 100); }
    // Each call makes a new object with its own camera, so a test that needs one camera has to
    // keep the reference.
    Camera& camera(const char* name = "camera") {
        return world.createObject(name).addComponent<Camera>();
    }
    engine::World world;
};

TEST_F(CameraTest, RightIsRightAndUpIsUpOnTheScreen) {
    Camera& cam = camera();
    // An unturned camera at the origin looks along +Z, so this point lands in the centre, and z
    // holds its distance ahead, 10.
    const Vec3 ahead = cam.worldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 100.f, 1e-3f);
    EXPECT_NEAR(ahead.y, 50.f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.f, 1e-4f);
    EXPECT_GT(cam.worldToScreenPoint({1, 0, 10}).x, 100.f);
    EXPECT_GT(cam.worldToScreenPoint({0, 1, 10}).y, 50.f);
    // A negative z is how a caller can tell that a point lies behind the camera.
    EXPECT_LT(cam.worldToScreenPoint({0, 0, -10}).z, 0.f);

    // Turned right by 90 degrees it looks along +X.
    cam.transform().setRotation(engine::euler(0, 90, 0));
    const Vec3 right = cam.worldToScreenPoint({10, 0, 0});
    EXPECT_NEAR(right.x, 100.f, 1e-3f);
    EXPECT_NEAR(right.z, 10.f, 1e-4f);
}

TEST_F(CameraTest, FieldOfViewAndOrthographicSizeSpanTheScreenHeight) {
    Camera& cam = camera();
    cam.setFieldOfView(90.f);
    // At 90 degrees, a point as high as it is far lies on the top edge.
    EXPECT_NEAR(cam.worldToScreenPoint({0, 4, 4}).y, 100.f, 1e-2f);
    cam.setOrthographic(true);
    cam.setOrthographicSize(3.f);
    // The orthographic size is half the visible height, so y = 3 is the top edge whatever the
    // distance. Half the width is 3 * 2 = 6, which puts x = 6 on the right edge.
    EXPECT_NEAR(cam.worldToScreenPoint({0, 3, 50}).y, 100.f, 1e-2f);
    EXPECT_NEAR(cam.worldToScreenPoint({6, 0, 50}).x, 200.f, 1e-2f);  // twice as wide
}

TEST_F(CameraTest, ScreenPointsGoBackToTheWorldPointsTheyCameFrom) {
    Camera& cam = camera();
    // Moved and turned on two axes, so a conversion that left out position or rotation would not
    // come back to the same point.
    cam.transform().setPositionAndRotation({3, 2, -1}, engine::euler(20, 30, 0));
    for (bool ortho : {false, true}) {
        cam.setOrthographic(ortho);
        const Vec3 world{4, 1, 8};
        // The z of the screen point carries the depth, without which a pixel would stand for a
        // whole line of world points.
        const Vec3 back = cam.screenToWorldPoint(cam.worldToScreenPoint(world));
        EXPECT_NEAR(glm::distance(back, world), 0.f, 1e-3f) << (ortho ? "orthographic" : "perspective");
    }
}

TEST_F(CameraTest, AViewportRectIsAPartOfTheScreenOrOfTheTarget) {
    Camera& cam = camera();
    // The rect is given in fractions: x is 0.5 * 200 = 100, the width 100 and the height 0.5 * 100
    // = 50. Its centre is therefore at x = 100 + 50 = 150.
    cam.setRect({0.5f, 0.f, 0.5f, 0.5f});
    const engine::PixelRect r = cam.pixelRect();
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 100);
    EXPECT_EQ(r.height, 50);
    EXPECT_NEAR(cam.worldToScreenPoint({0, 0, 5}).x, 150.f, 1e-3f);
    // The same fractions now apply to 64 by 32: x and width are 32, the height is 16, and the
    // aspect 32 / 16 = 2.
    cam.setTargetTexture(std::make_shared<engine::RenderTexture>(64, 32));
    EXPECT_EQ(cam.pixelRect().x, 32);
    EXPECT_EQ(cam.pixelRect().width, 32);
    EXPECT_FLOAT_EQ(cam.aspect(), 2.f);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera& cam = camera();
    cam.setCullingMask(1u << 6 | 1u << 0);
    EXPECT_TRUE(cam.drawsLayer(0));
    EXPECT_TRUE(cam.drawsLayer(6));
    EXPECT_FALSE(cam.drawsLayer(5));
    // 40 and -1 have no bit in a 32-bit mask, and shifting by them is undefined in C++, so they
    // must be answered without a shift.
    EXPECT_FALSE(cam.drawsLayer(40));
    EXPECT_FALSE(cam.drawsLayer(-1));
}

TEST_F(CameraTest, TheRendererDrawsTexturesFirstThenTheScreenByDepth) {
    Camera& top = camera("top");
    top.setDepth(5);
    Camera& main = camera("main");
    main.setDepth(-1);
    Camera& minimap = camera("minimap");
    minimap.setDepth(10);
    minimap.setTargetTexture(std::make_shared<engine::RenderTexture>(64, 64));
    Camera& off = camera("off");
    off.setEnabled(false);
    world.frame(1.f / 60.f);  // headless: nothing drawn, nothing breaks

    auto& renderer = world.module<engine::Renderer>();
    // The minimap comes first despite the highest depth, because it draws into a texture. The
    // screen cameras follow by rising depth, -1 then 5, and the disabled one is left out.
    const std::vector<Camera*> order = renderer.cameras();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &minimap);
    EXPECT_EQ(order[1], &main);
    EXPECT_EQ(order[2], &top);
    // With no tag set, the choice falls on the first screen camera, not on the minimap that heads
    // the list. The tag then overrides depth.
    EXPECT_EQ(renderer.mainCamera(), &main);
    top.gameObject().setTag("MainCamera");
    EXPECT_EQ(renderer.mainCamera(), &top);
    top.gameObject().setActive(false);
    // Deactivating the object takes its camera out as well, which leaves the minimap and main.
    EXPECT_EQ(renderer.cameras().size(), 2u);
    EXPECT_EQ(renderer.lastFrame().drawCalls, 0);
}

}  // namespace
