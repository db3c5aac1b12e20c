// The sky, the haze, see-through panes, lamp halos and finishes, as they reach the screen.
#include "engine/math/Rotation.h"
#include "tests/engine/render/WindowFixture.h"

namespace {

using namespace testing_render;
using engine::Color;
using engine::Vec3;

constexpr int kCx = kWidth / 2, kCy = kHeight / 2;

int brightness(Rgb c) { return c.r + c.g + c.b; }

TEST_F(RenderWindow, ASkyCameraShowsABlueZenithOverAPaleHorizonAndNoBackground) {
    camera->setClearMode(engine::ClearMode::Sky);
    camera->transform().setRotation(engine::euler(-20, 0, 0));  // the horizon low in the view
    renderer().sky().cloudCover = 0.f;
    const engine::Image image = frame();
    const Rgb top = at(image, kCx, 0), low = at(image, kCx, kHeight - 1);
    EXPECT_FALSE(isBackground(top));
    EXPECT_GT(top.b, top.r + 40);  // deep blue overhead
    EXPECT_GT(low.r, top.r + 40);  // paler towards the horizon
    EXPECT_GE(low.b, low.r);
}

TEST_F(RenderWindow, FarSurfacesFadeIntoTheSkyAndNearOnesKeepTheirColour) {
    camera->setClearMode(engine::ClearMode::Sky);
    camera->setFarClipPlane(100.f);
    renderer().sky().cloudCover = 0.f;
    auto red = paint({1, 0, 0, 1});
    red->setEmission(true);
    box({-1.5f, 0, 5}, red);
    auto& farBox = box({30.f, 0, 97}, red);
    farBox.transform().setLocalScale(Vec3(20.f));
    const glm::ivec2 nearPixel = pixelOf({-1.5f, 0, 4.5f}), farPixel = pixelOf({30.f, 0, 87.f});
    engine::Image image = frame();
    EXPECT_TRUE(isRed(at(image, nearPixel.x, nearPixel.y)));
    const Rgb far = at(image, farPixel.x, farPixel.y);
    EXPECT_FALSE(isRed(far));
    EXPECT_GT(far.b, 150);  // the haze is the sky's
    camera->setClearMode(engine::ClearMode::Color);  // no sky, no haze
    image = frame();
    EXPECT_TRUE(isRed(at(image, farPixel.x, farPixel.y)));
}

TEST_F(RenderWindow, WhatLiesWhollyBeyondTheHazeIsNotSentToTheCard) {
    camera->setClearMode(engine::ClearMode::Sky);
    camera->setFarClipPlane(1000.f);
    renderer().sky().visibility = 200.f;
    auto grey = paint({0.5f, 0.5f, 0.5f, 1});
    // Each a few pixels across, so none is left out for being too small to see.
    auto block = [&](float z, float edge) { box({0, 0, z}, grey).transform().setLocalScale(Vec3(edge)); };
    block(150, 4);  // inside the haze
    block(200, 3);  // its near face at 198.5 m
    block(230, 70);  // centre beyond, near face at 195 m
    block(202, 3);  // wholly beyond: 200.5 m
    block(600, 12);
    frame();
    EXPECT_EQ(renderer().lastFrame().instancesDrawn, 3);
    renderer().sky().visibility = 2000.f;  // the far clip plane decides then
    frame();
    EXPECT_EQ(renderer().lastFrame().instancesDrawn, 5);
    camera->setClearMode(engine::ClearMode::Color);  // no haze: all within the far plane
    renderer().sky().visibility = 200.f;
    frame();
    EXPECT_EQ(renderer().lastFrame().instancesDrawn, 5);
}

TEST_F(RenderWindow, APaneLetsWhatIsBehindItThroughWhicheverIsMadeFirst) {
    auto green = paint({0, 1, 0, 0.5f});
    green->setEmission(true);
    auto red = paint({1, 0, 0, 1});
    red->setEmission(true);
    box({-1.2f, 0, 3}, green);  // on the left the pane is made before the box behind it
    box({-2.64f, 0, 6}, red).transform().setLocalScale(Vec3(2.5f));
    box({2.64f, 0, 6}, red).transform().setLocalScale(Vec3(2.5f));
    box({1.2f, 0, 3}, green);
    const engine::Image image = frame();
    for (const float x : {-1.2f, 1.2f}) {
        const glm::ivec2 p = pixelOf({x, 0, 2.5f});
        const Rgb c = at(image, p.x, p.y);
        EXPECT_GT(c.r, 120) << x;
        EXPECT_GT(c.g, 120) << x;
    }
}

TEST_F(RenderWindow, AGlowingLampLightsTheAirAroundItOnlyWhileLit) {
    auto lamp = paint({1, 0.6f, 0, 1});
    lamp->setEmission(true);
    auto& object = box({0, 0, 8}, lamp);
    object.transform().setLocalScale(Vec3(0.3f));
    const glm::ivec2 beside = pixelOf({0.45f, 0, 7.85f});
    const int dark = brightness(at(frame(), beside.x, beside.y));
    lamp->setGlow(0.8f);
    const int halo = brightness(at(frame(), beside.x, beside.y));
    EXPECT_GT(halo, dark + 60);
    lamp->setEmission(false);  // a lamp switched off has no halo
    EXPECT_LT(brightness(at(frame(), beside.x, beside.y)), dark + 10);
}

TEST_F(RenderWindow, AChromeFinishMirrorsTheSkyWhereMatteStaysDark) {
    renderer().setAmbientLight(Color::black());
    light->transform().setRotation(engine::euler(0, 180, 0));  // no direct light on the faces
    camera->setClearMode(engine::ClearMode::Sky);
    auto matte = paint({0.6f, 0.6f, 0.6f, 1});
    auto chrome = paint({0.6f, 0.6f, 0.6f, 1});
    chrome->setFinish(engine::Finish::Chrome);
    box({-1.5f, 0, 5}, matte);
    box({1.5f, 0, 5}, chrome);
    const glm::ivec2 left = pixelOf({-1.5f, 0, 4.5f}), right = pixelOf({1.5f, 0, 4.5f});
    const engine::Image image = frame();
    EXPECT_LT(brightness(at(image, left.x, left.y)), 60);
    EXPECT_GT(brightness(at(image, right.x, right.y)), 150);
}

}  // namespace
