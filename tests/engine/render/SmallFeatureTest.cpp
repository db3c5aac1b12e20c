// What is too small to see is not sent to the card: an item under a pixel on screen,
// a caster under two shadow-map texels. Each case stands just either side of the limit.
#include "engine/math/Rotation.h"
#include "tests/engine/render/WindowFixture.h"

namespace {

using namespace testing_render;
using engine::Vec3;

// 120 rows over 60 degrees: a metre a metre away spans 103.92 pixels. A cube of edge `a`
// spans at most its diagonal, a * sqrt(3), from any side.
constexpr float kPixelsPerMetre = 103.923f;
constexpr float kSqrt3 = 1.7320508f;

TEST_F(RenderWindow, AnItemUnderAPixelOnScreenIsNotDrawn) {
    auto& speck = box({0, 0, 0}, paint({1, 0, 0, 1}));
    const struct {
        bool orthographic;
        float edge;      // m
        float distance;  // m to its near face; the orthographic size when orthographic
        bool drawn;
    } cases[] = {
        // A 1 cm cube spans a pixel 1.80 m away.
        {false, 0.01f, 1.7f, true},    // 1.06 pixels
        {false, 0.01f, 1.9f, false},   // 0.95
        // A 4 cm cube spans a pixel 7.2 m away.
        {false, 0.04f, 6.8f, true},    // 1.06
        {false, 0.04f, 7.6f, false},   // 0.95
        // Orthographic, 120 rows over twice the size: a 1 m cube spans a pixel at size 103.9.
        {true, 1.f, 98.f, true},       // 1.06
        {true, 1.f, 110.f, false},     // 0.94
    };
    for (const auto& c : cases) {
        camera->setOrthographic(c.orthographic);
        camera->setOrthographicSize(c.distance);
        speck.transform().setLocalScale(Vec3(c.edge));
        speck.transform().setPosition({0, 0, c.orthographic ? 5.f : c.distance + c.edge * 0.5f});
        frame();
        const float perMetre = c.orthographic ? kHeight / (2.f * c.distance) : kPixelsPerMetre / c.distance;
        const float pixels = c.edge * kSqrt3 * perMetre;
        EXPECT_EQ(renderer().lastFrame().instancesDrawn, c.drawn ? 1 : 0)
            << c.edge << " m at " << c.distance << (c.orthographic ? " ortho" : " m") << ": " << pixels << " px";
    }
}

TEST_F(RenderWindow, ALampTooSmallToDrawStillShowsItsHalo) {
    auto lamp = paint({1, 0.6f, 0, 1});
    lamp->setEmission(true);
    lamp->setGlow(0.5f);
    box({0, 0, 20}, lamp).transform().setLocalScale(Vec3(0.05f));  // 0.45 pixels
    const glm::ivec2 centre = pixelOf({0, 0, 20});
    const engine::Image image = frame();
    EXPECT_EQ(renderer().lastFrame().instancesDrawn, 0);
    EXPECT_EQ(renderer().lastFrame().triangles, 2);  // the halo's square alone
    EXPECT_GT(at(image, centre.x, centre.y).r, 100);
}

TEST_F(RenderWindow, ACasterUnderTwoShadowMapTexelsCastsNothing) {
    // Seen by an orthographic camera 5 m high (6.67 m wide) to 20 m deep, the shadowed
    // part of the view lies within 13.02 m of its middle, and the 2048 texels of the
    // map span twice that: a texel is 12.71 mm, and a cube casts from an edge of 14.68 mm.
    camera->setOrthographic(true);
    camera->setOrthographicSize(5.f);
    camera->setFarClipPlane(20.f);
    light->transform().setRotation(engine::euler(60, 0, 0));
    light->setShadows(engine::LightShadows::Soft);
    renderer().quality().setShadows(engine::ShadowQuality::All);
    auto& caster = box({0, 0, 10}, paint({1, 1, 1, 1}));
    const struct {
        float edge;  // m
        bool casts;
    } cases[] = {{0.0155f, true}, {0.0139f, false}, {0.5f, true}};  // 2.11, 1.89 and 68 texels
    for (const auto& c : cases) {
        caster.transform().setLocalScale(Vec3(c.edge));
        frame();
        EXPECT_EQ(renderer().lastFrame().shadowDrawCalls, c.casts ? 1 : 0) << c.edge << " m";
    }
}

}  // namespace
