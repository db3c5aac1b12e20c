/*
 * Draws small scenes and judges the renderer by the colours of chosen pixels and by its counters.
 * A test puts boxes, lines or further cameras into the world, calls frame() for the picture, and
 * uses pixelOf() to find where a world point lands in it. Settings of the camera, light, materials
 * and quality stay until changed, so several tests draw, alter one thing and draw again. The
 * counters in lastFrame() are read after the frame() they are meant to describe.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Rotation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"
#include "tests/engine/render/WindowFixture.h"

namespace {

using namespace testing_render;
using engine::Color;
using engine::Vec3;

constexpr int kCx = kWidth / 2, kCy = kHeight / 2;

TEST_F(RenderWindow, ARedBoxInFrontOfTheCameraColoursTheCentre) {
    box({0, 0, 5}, paint({1, 0, 0, 1}));
    const engine::Image image = frame();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(isRed(at(image, kCx, kCy)));
    // Two opposite corners, so a red picture without any edges would not pass.
    EXPECT_TRUE(isBackground(at(image, 2, 2)));
    EXPECT_TRUE(isBackground(at(image, kWidth - 3, kHeight - 3)));
}

TEST_F(RenderWindow, ABoxOnACulledLayerIsNotDrawn) {
    box({0, 0, 5}, paint({1, 0, 0, 1}), 8);
    // Clears bit 8 alone, so the other layers stay in view. The second mask is the reverse, bit 8
    // alone, and shows that the box was there to be drawn all along.
    camera->setCullingMask(engine::Camera::kEverything & ~(1u << 8));
    EXPECT_TRUE(isBackground(at(frame(), kCx, kCy)));
    camera->setCullingMask(1u << 8);
    EXPECT_TRUE(isRed(at(frame(), kCx, kCy)));
}

TEST_F(RenderWindow, AMaterialChangeShowsOnEveryRendererThatSharesIt) {
    auto shared = paint({1, 0, 0, 1});
    box({-1.5f, 0, 5}, shared);
    box({1.5f, 0, 5}, shared);
    // Aimed at z 4.5, the face towards the camera of a box centred at z 5. Perspective makes the
    // difference: at 103.9 pixels to the metre a metre away, x 1.5 lands 34.6 pixels from the
    // centre at z 4.5 but 31.2 at z 5.
    const glm::ivec2 left = pixelOf({-1.5f, 0, 4.5f}), right = pixelOf({1.5f, 0, 4.5f});
    engine::Image image = frame();
    ASSERT_TRUE(isRed(at(image, left.x, left.y)));
    ASSERT_TRUE(isRed(at(image, right.x, right.y)));
    // Only the material is touched, not the two renderers; both must pick the new colour up from
    // it.
    shared->setColor({0, 1, 0, 1});
    image = frame();
    EXPECT_TRUE(isGreen(at(image, left.x, left.y)));
    EXPECT_TRUE(isGreen(at(image, right.x, right.y)));
}

TEST_F(RenderWindow, RightAndUpInTheWorldAreRightAndUpOnTheScreen) {
    box({1.5f, 1.f, 5}, paint({1, 0, 0, 1}));
    const glm::ivec2 p = pixelOf({1.5f, 1.f, 4.5f});
    ASSERT_GT(p.x, kCx);
    ASSERT_LT(p.y, kCy);  // nearer the top row
    const engine::Image image = frame();
    EXPECT_TRUE(isRed(at(image, p.x, p.y)));
    // The same point mirrored left to right, and below it top to bottom. A picture flipped along
    // either axis would put the red box on one of these.
    EXPECT_TRUE(isBackground(at(image, kWidth - 1 - p.x, p.y)));
    EXPECT_TRUE(isBackground(at(image, p.x, kHeight - 1 - p.y)));
}

TEST_F(RenderWindow, TheFaceTowardsTheSunIsLitAndAGlowingOneIgnoresLight) {
    // Without ambient light a face turned away from the sun goes nearly black, which the limit of
    // 10 further down relies on.
    renderer().setAmbientLight(Color::black());
    box({-1.5f, 0, 5}, paint({1, 0, 0, 1}));
    auto glowing = paint({1, 0, 0, 1});
    glowing->setEmission(true);
    box({1.5f, 0, 5}, glowing);
    const glm::ivec2 left = pixelOf({-1.5f, 0, 4.5f}), right = pixelOf({1.5f, 0, 4.5f});
    engine::Image image = frame();
    EXPECT_GT(at(image, left.x, left.y).r, 240);
    EXPECT_GT(at(image, right.x, right.y).r, 240);
    // Half a turn about Y reverses the light along Z, so the faces seen by the camera get none.
    // Only the emissive box may stay bright.
    light->transform().setRotation(engine::euler(0, 180, 0));  // now from behind the boxes
    image = frame();
    EXPECT_LT(at(image, left.x, left.y).r, 10);
    EXPECT_GT(at(image, right.x, right.y).r, 240);
}

TEST_F(RenderWindow, ATextureShowsUprightWithItsTopLeftAtTheTopLeft) {
    engine::Image picture(2, 2);
    picture.setPixel(0, 0, 0xff0000ff);  // top-left red
    picture.setPixel(1, 0, 0x00ff00ff);  // top-right green
    picture.setPixel(0, 1, 0x0000ffff);  // bottom-left blue
    picture.setPixel(1, 1, 0xffffffff);
    auto texture = std::make_shared<engine::Texture>(picture, "xadrez");
    // Point sampling keeps each of the four texels a flat quarter of the face. Blended, the
    // sampled spots could fall short of the colour limits.
    texture->setFilterMode(engine::FilterMode::Point);
    auto face = paint(Color::white());
    face->setMainTexture(texture);
    face->setEmission(true);
    box({0, 0, 3}, face);  // the front face fills most of the view
    const engine::Image image = frame();
    // A quarter metre off the centre each way is the middle of a quarter of the one-metre face at
    // z 2.5, as far as can be from the borders between texels.
    const glm::ivec2 topLeft = pixelOf({-0.25f, 0.25f, 2.5f}), topRight = pixelOf({0.25f, 0.25f, 2.5f});
    const glm::ivec2 bottomLeft = pixelOf({-0.25f, -0.25f, 2.5f});
    EXPECT_TRUE(isRed(at(image, topLeft.x, topLeft.y)));
    EXPECT_TRUE(isGreen(at(image, topRight.x, topRight.y)));
    const Rgb blue = at(image, bottomLeft.x, bottomLeft.y);
    EXPECT_TRUE(blue.b > 200 && blue.r < 30 && blue.g < 30);
    EXPECT_NE(texture->nativeHandle(), 0u);
}

TEST_F(RenderWindow, MeshEditsShowOnTheNextFrame) {
    auto mesh = std::make_shared<engine::Mesh>(engine::makeBox());
    auto& r = box({0, 0, 5}, paint({1, 0, 0, 1}));
    r.setMesh(mesh);
    ASSERT_TRUE(isRed(at(frame(), kCx, kCy)));
    for (Vec3& v : mesh->mutableVertices()) v.x += 1.5f;
    // The two calls do separate work: markModified() announces the changed vertices but leaves the
    // bounds where they were, around the old place.
    mesh->markModified();
    mesh->recalculateBounds();
    const engine::Image image = frame();
    const glm::ivec2 moved = pixelOf({1.5f, 0, 4.5f});
    EXPECT_TRUE(isBackground(at(image, kCx, kCy)));
    EXPECT_TRUE(isRed(at(image, moved.x, moved.y)));
}

TEST_F(RenderWindow, AStandInDrawsInTheMeshsPlaceUntilTheMeshChanges) {
    // Told apart by where they stand: the mesh lies 1.5 m right of its stand-in.
    auto mesh = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f, 0.5f, 1.f)));
    for (Vec3& v : mesh->mutableVertices()) v.x += 1.5f;
    mesh->markModified();
    mesh->recalculateBounds();
    auto unit = std::make_shared<engine::Mesh>(engine::makeBox());
    mesh->setStandIn(unit, glm::scale(engine::Mat4(1.f), Vec3(1.f, 0.5f, 1.f)));
    auto shared = paint({1, 0, 0, 1});
    auto& r = box({0, 0, 5}, shared);
    r.setMesh(mesh);
    box({-1.5f, 0, 5}, shared).setMesh(unit);
    const glm::ivec2 right = pixelOf({1.5f, 0, 4.5f}), left = pixelOf({-1.5f, 0, 4.5f});
    engine::Image image = frame();
    EXPECT_TRUE(isRed(at(image, kCx, kCy)));
    EXPECT_TRUE(isBackground(at(image, right.x, right.y)));
    EXPECT_EQ(renderer().lastFrame().drawCalls, 1);  // in one batch with the other box
    shared->setColor({0, 1, 0, 1});
    image = frame();
    EXPECT_TRUE(isGreen(at(image, kCx, kCy)));
    EXPECT_TRUE(isGreen(at(image, left.x, left.y)));

    mesh->mutableVertices()[0].y -= 0.01f;  // the least dent
    mesh->markModified();
    image = frame();
    EXPECT_TRUE(isBackground(at(image, kCx, kCy)));
    EXPECT_TRUE(isGreen(at(image, right.x, right.y)));
    EXPECT_EQ(mesh->standIn(), nullptr);
}

TEST_F(RenderWindow, ARoundShapeThinnerOnScreenThanItsLimitDrawsCoarser) {
    // 120 rows over 60 degrees: a metre spans 103.9 pixels a metre away, so a rod of 1 m
    // girth spans 12 pixels where its nearest point is 8.66 m away.
    auto fine = std::make_shared<engine::Mesh>(engine::makeCylinder(0.5f, 4.f, 20));
    // The second argument is the limit in pixels under which the coarser mesh is drawn. A cylinder
    // has four triangles per segment, two on the side and one in each cap: 20 segments make 80, 8
    // make 32.
    fine->setCoarser(std::make_shared<engine::Mesh>(engine::makeCylinder(0.5f, 4.f, 8)), 12.f);
    auto& rod = box({0, 0, 8.f}, paint({1, 0, 0, 1}));
    rod.setMesh(fine);
    rod.transform().setRotation(engine::euler(0, 0, 90));  // lying across the view
    // Two distances lie close on either side of the switch: 103.9 / 8.5 is 12.2 pixels, still
    // fine, and 103.9 / 8.8 is 11.8, already coarse.
    const struct {
        float nearest;
        int triangles;
    } cases[] = {{7.5f, 80}, {8.5f, 80}, {8.8f, 32}, {20.f, 32}};
    for (const auto& c : cases) {
        // The rod's axis lies 0.5 m, its radius, behind its nearest point.
        rod.transform().setPosition({0, 0, c.nearest + 0.5f});
        const engine::Image image = frame();
        EXPECT_EQ(renderer().lastFrame().triangles, c.triangles) << c.nearest << " m";
        EXPECT_TRUE(isRed(at(image, kCx, kCy))) << c.nearest;
    }
}

TEST_F(RenderWindow, AFlatLineShowsWhereItsPointsRun) {
    auto& object = world.createObject("LineRenderer");
    auto& line = object.addComponent<engine::LineRenderer>();  // facing the camera
    auto red = paint({1, 0, 0, 1});
    red->setEmission(true);
    line.setMaterial(red);
    line.setWidthCurve(engine::WidthCurve::constant(0.4f));
    line.setPositions({{-2, 0, 5}, {2, 0, 5}});
    const engine::Image image = frame();
    // The line reaches 0.2 m to either side, about 4 pixels at 5 m. A point 0.6 m up is about 12
    // pixels from the centre, well clear of it.
    const glm::ivec2 above = pixelOf({0, 0.6f, 5});
    EXPECT_TRUE(isRed(at(image, kCx, kCy)));
    EXPECT_TRUE(isBackground(at(image, above.x, above.y)));
}

TEST_F(RenderWindow, AShadowDarkensTheGroundBehindABoxAndOnlyWhileShadowsAreOn) {
    auto white = paint(Color::white());
    auto& ground = world.createObject("chao");
    ground.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::makePlane(30, 30, 1)), white);
    ground.transform().setPosition({0, 0, 5});
    auto& caster = box({0, 1.5f, 5}, white);
    caster.transform().setLocalScale(Vec3(0.5f));
    camera->transform().setPositionAndRotation({0, 10, 5}, engine::euler(90, 0, 0));  // looking down
    light->transform().setRotation(engine::euler(60, 0, 0));  // down, and towards +Z
    light->setShadows(engine::LightShadows::Soft);
    // The sun falls at 60 degrees, so a caster 1.5 m up throws its shadow 1.5 / tan 60 = 0.87 m
    // towards +Z, to about z 5.87. Seen from above, the caster itself covers only the ground near
    // z 5 and leaves that spot in view.
    const glm::ivec2 shaded = pixelOf({0, 0, 5.9f}), open = pixelOf({0, 0, 2.f});

    renderer().quality().setShadows(engine::ShadowQuality::All);
    engine::Image image = frame();
    EXPECT_LT(at(image, shaded.x, shaded.y).r + 60, at(image, open.x, open.y).r);
    // The light still asks for soft shadows; the quality setting limits their kind, and the ground
    // must stay just as clearly darkened.
    renderer().quality().setShadows(engine::ShadowQuality::HardOnly);
    image = frame();
    EXPECT_LT(at(image, shaded.x, shaded.y).r + 60, at(image, open.x, open.y).r);
    renderer().quality().setShadows(engine::ShadowQuality::Disable);
    image = frame();
    // With shadows off both spots are the same lit ground; 2 levels are allowed for rounding.
    EXPECT_NEAR(at(image, shaded.x, shaded.y).r, at(image, open.x, open.y).r, 2);
    EXPECT_EQ(renderer().lastFrame().shadowDrawCalls, 0);  // the lowest preset pays nothing for them
}

// Seen close up, a shadow map texel covers a few pixels: a lookup that only answers lit
// or not draws the edge as a staircase of whole texels. Filtered, the pixels along the
// edge take shades between the two.
TEST_F(RenderWindow, HardAndSoftShadowEdgesAreFilteredNotStairStepped) {
    auto white = paint(Color::white());
    auto& ground = world.createObject("chao");
    ground.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::makePlane(30, 30, 1)), white);
    ground.transform().setPosition({0, 0, 5});
    // A plate held up, its shadow cast well beyond it, out of the camera's way.
    auto& caster = box({0, 3.f, 5}, white);
    caster.transform().setLocalScale({1.f, 0.1f, 1.f});
    caster.transform().setRotation(engine::euler(0, 30, 0));  // edges slanted across the texel grid
    camera->setFieldOfView(14.f);  // about a centimetre a pixel: two or so a texel
    // The plate is 3 m up, so its shadow lies 3 / tan 60 = 1.73 m further on, at z 6.73, right
    // under the camera. At 14 degrees from 6 m up the view is about 1.47 m high, or 1.2 cm for
    // each of the 120 rows.
    camera->transform().setPositionAndRotation({0, 6, 6.73f}, engine::euler(90, 0, 0));
    light->transform().setRotation(engine::euler(60, 0, 0));
    light->setShadows(engine::LightShadows::Soft);
    struct Count {
        int lit = 0, shaded = 0, between = 0;
    };
    // Lit and shaded are the frame's brightest and darkest ground; between is a clear
    // step away from both.
    auto count = [&](const engine::Image& image) {
        // A first pass finds the extremes, because the second can sort no pixel before both are
        // known.
        int lo = 255, hi = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                lo = std::min(lo, at(image, x, y).r);
                hi = std::max(hi, at(image, x, y).r);
            }
        // With lo 100 and hi 200 the margin is 20: lit is 198 and up, shaded 102 and down, between
        // 121 to 179. Pixels in the gaps count as none of these, so faint unevenness of the ground
        // is not taken for an edge.
        const int margin = (hi - lo) / 5;
        Count c;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const int r = at(image, x, y).r;
                if (r >= hi - 2) ++c.lit;
                else if (r <= lo + 2) ++c.shaded;
                else if (r > lo + margin && r < hi - margin) ++c.between;
            }
        // A frame without a shadow has hardly any spread, and the three counts would then mean
        // nothing.
        EXPECT_GT(hi - lo, 60);
        return c;
    };
    for (const auto mode : {engine::ShadowQuality::HardOnly, engine::ShadowQuality::All}) {
        renderer().quality().setShadows(mode);
        const Count c = count(frame());
        SCOPED_TRACE(static_cast<int>(mode));
        // Both lit and shaded ground must fill a good part of the view, otherwise there is no
        // proper edge to count along.
        ASSERT_GT(c.lit, 1500);
        ASSERT_GT(c.shaded, 1500);
        EXPECT_GT(c.between, 200);  // most of the edge's pixels
    }
}

TEST_F(RenderWindow, ACameraDrawsIntoARenderTextureThatOthersCanShow) {
    auto target = std::make_shared<engine::RenderTexture>(64, 64, "minimapa");
    auto& mapCamera = world.createObject("minimapa").addComponent<engine::Camera>();
    mapCamera.setTargetTexture(target);
    mapCamera.setCullingMask(1u << 6);
    box({0, 0, 5}, paint({1, 0, 0, 1}), 6);
    // Leaves layer 0 alone. The box on layer 6 is then seen by the map camera only, so red in the
    // target cannot have come from the main view.
    camera->setCullingMask(1u);  // the main view does not show the map layer
    const engine::Image screen = frame();
    EXPECT_TRUE(isBackground(at(screen, kCx, kCy)));
    const auto map = renderer().readPixels(*target);
    // readPixels() may come back empty, and the result is dereferenced from here on.
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width, 64);
    EXPECT_TRUE(isRed(at(*map, 32, 32)));
    EXPECT_NE(target->nativeHandle(), 0u);
}

TEST_F(RenderWindow, CamerasDrawByDepthEachInItsViewport) {
    auto& inset = world.createObject("retrovisor").addComponent<engine::Camera>();
    // Left, bottom, width and height as fractions of the window: the right half at full height.
    // The inset has nothing to draw, so its background colour alone shows where it reached.
    inset.setRect({0.5f, 0.f, 0.5f, 1.f});
    inset.setBackgroundColor({0, 1, 0, 1});
    inset.setDepth(1);
    engine::Image image = frame();
    EXPECT_TRUE(isBackground(at(image, 10, kCy)));
    EXPECT_TRUE(isGreen(at(image, kWidth - 10, kCy)));
    inset.setDepth(-1);  // now drawn first, and the full view covers it
    image = frame();
    EXPECT_TRUE(isBackground(at(image, kWidth - 10, kCy)));
}

// Pixels that are neither the box's flat colour nor the background: edges blended.
int blendedPixels(const engine::Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!isBackground(at(image, x, y)) && at(image, x, y).r < 250) ++count;
    return count;
}

TEST_F(RenderWindow, MultisamplingAndALowerResolutionSmoothTheEdges) {
    auto glowing = paint({1, 0, 0, 1});
    glowing->setEmission(true);
    auto& tilted = box({0, 0, 4}, glowing);
    tilted.transform().setRotation(engine::euler(0, 0, 30));  // slanted edges
    auto& quality = renderer().quality();
    // The baseline: without multisampling or scaling no pixel is blended, so whatever is counted
    // below comes from the settings.
    EXPECT_EQ(blendedPixels(frame()), 0);
    struct Case {
        int samples;
        bool lowResolution;
    };
    for (const Case c : {Case{2, false}, Case{4, false}, Case{8, false}, Case{0, true}, Case{4, true}}) {
        // Both settings are made anew for each case, since they would otherwise carry over from
        // the one before. With 0 samples at a quarter of the size, the smoothing can come only
        // from scaling the picture up.
        quality.setAntiAliasing(c.samples);
        if (c.lowResolution) quality.setResolution(kWidth / 4, kHeight / 4);
        else quality.useWindowResolution();
        const engine::Image image = frame();
        EXPECT_GT(blendedPixels(image), 20) << c.samples << " samples, low " << c.lowResolution;
        EXPECT_TRUE(isRed(at(image, kCx, kCy))) << c.samples << " samples, low " << c.lowResolution;
    }
}

// The window is drawn into straight when the picture needs no scaling or resolving; it
// shows what the same camera draws into a picture of its own.
TEST_F(RenderWindow, AFrameDrawnStraightIntoTheWindowIsTheOneDrawnOffscreen) {
    auto white = paint(Color::white());
    auto pane = paint({0.2f, 0.8f, 0.3f, 0.5f});
    auto chrome = paint({0.9f, 0.9f, 0.9f, 1.f});
    chrome->setFinish(engine::Finish::Chrome);
    auto& ground = world.createObject("chao");
    ground.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::makePlane(30, 30, 1)), white);
    box({-0.6f, 0.5f, 6}, chrome);
    box({0.6f, 0.8f, 5}, pane);
    camera->transform().setPositionAndRotation({0, 2, 0}, engine::euler(15, 0, 0));
    camera->setClearMode(engine::ClearMode::Sky);
    light->transform().setRotation(engine::euler(50, 30, 0));
    light->setShadows(engine::LightShadows::Soft);
    renderer().quality().setShadows(engine::ShadowQuality::All);
    auto picture = std::make_shared<engine::RenderTexture>(kWidth, kHeight, "copia");
    auto& copy = world.createObject("copia").addComponent<engine::Camera>();
    // The second camera takes the same pose and sky as the main one, and its target has the
    // window's size, so the two pictures can be compared pixel by pixel. One frame() draws both.
    copy.transform().setPositionAndRotation(camera->transform().position(), camera->transform().rotation());
    copy.setClearMode(engine::ClearMode::Sky);
    copy.setTargetTexture(picture);

    const engine::Image screen = frame();
    // Framebuffer 0 is the window itself in OpenGL; any other number means a picture drawn
    // offscreen first.
    ASSERT_EQ(engine::GlDevice::current()->screenTarget().framebuffer, 0u);
    const auto offscreen = renderer().readPixels(*picture);
    ASSERT_TRUE(offscreen);
    // Blending may round a level apart into a window without an alpha channel.
    int differ = 0, blended = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb a = at(screen, x, y), b = at(*offscreen, x, y);
            // The largest gap in any one channel decides. A gap of 1 is tolerated on fewer than
            // one pixel in a hundred, anything larger on none.
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (most > 1) ++differ;
            else if (most == 1) ++blended;
        }
    EXPECT_LT(blended, kWidth * kHeight / 100);
    EXPECT_EQ(differ, 0);

    // A scaled or multisampled picture is drawn offscreen, then onto the window.
    auto& quality = renderer().quality();
    quality.setAntiAliasing(4);
    frame();
    EXPECT_NE(engine::GlDevice::current()->screenTarget().framebuffer, 0u);
    // Multisampling goes off before the resolution changes, so that scaling alone must account for
    // the offscreen picture in the next check.
    quality.setAntiAliasing(0);
    quality.setResolution(kWidth / 2, kHeight / 2);
    frame();
    EXPECT_NE(engine::GlDevice::current()->screenTarget().framebuffer, 0u);
    quality.useWindowResolution();
    frame();
    EXPECT_EQ(engine::GlDevice::current()->screenTarget().framebuffer, 0u);
}

TEST_F(RenderWindow, TwoThousandBoxesInTwentyMaterialsTakeTwentyDrawCalls) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int m = 0; m < 20; ++m) materials.push_back(paint({m / 20.f, 0.5f, 0.5f, 1}));
    // A grid of 50 by 40 at z 60, reaching 20 m up and down. The view reaches 60 * tan 30 = 34.6 m
    // there, so no row is lost to culling and all 2000 must be counted. Materials alternate from
    // box to box, so the twenty batches have to be gathered across the list.
    for (int i = 0; i < 2000; ++i)
        box({static_cast<float>(i % 50) - 25.f, static_cast<float>(i / 50) - 20.f, 60.f},
            materials[static_cast<std::size_t>(i % 20)]);
    frame();
    EXPECT_EQ(renderer().lastFrame().drawCalls, 20);
    EXPECT_EQ(renderer().lastFrame().instancesDrawn, 2000);
    EXPECT_EQ(renderer().lastFrame().triangles, 2000 * 12);
    // Handing them to the driver is part of drawing the frame, and costs this thread time.
    EXPECT_GT(renderer().lastFrame().driverMilliseconds, 0.0);
    // The driver's time is a part of the frame's time on this thread, so it cannot exceed it.
    EXPECT_LE(renderer().lastFrame().driverMilliseconds, renderer().lastFrame().cpuMilliseconds);
    light->setShadows(engine::LightShadows::Hard);
    frame();
    // The shadow pass puts boxes of all twenty materials into one call, as they share one mesh.
    EXPECT_EQ(renderer().lastFrame().shadowDrawCalls, 1);
    // An upper bound of two calls per material once shadows are on, not an exact count.
    EXPECT_LE(renderer().lastFrame().drawCalls, 40);
}

TEST_F(RenderWindow, EveryInstanceOfALongListIsDrawnWhereItStands) {
    // 192 instances: their data goes to the driver in several pieces.
    constexpr int kColumns = 16, kRows = 12;
    const auto red = paint({1, 0, 0, 1});
    std::vector<engine::Vec3> places;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Centres the grid on the view: columns run from -7.5 to 7.5 and rows from -5.5 to
            // 5.5, a metre apart.
            places.push_back({column - (kColumns - 1) / 2.f, row - (kRows - 1) / 2.f, 12.f});
            box(places.back(), red).transform().setLocalScale(engine::Vec3(0.5f));
        }
    const engine::Image image = frame();
    // However many pieces the data is sent in, it must remain a single call. A piece read from the
    // wrong place would shift or lose instances, which the loop over the places would find.
    EXPECT_EQ(renderer().lastFrame().drawCalls, 1);
    for (const engine::Vec3& place : places) {
        // Boxes half a metre wide stand a metre apart, so half a step right and up is the middle
        // of the gap between four neighbours.
        const glm::ivec2 centre = pixelOf(place), gap = pixelOf(place + engine::Vec3(0.5f, 0.5f, 0.f));
        EXPECT_TRUE(isRed(at(image, centre.x, centre.y))) << place.x << ", " << place.y;
        EXPECT_TRUE(isBackground(at(image, gap.x, gap.y))) << place.x << ", " << place.y;
    }
}

}  // namespace
