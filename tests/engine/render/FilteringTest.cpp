/*
 * Draws a striped ground seen at a flat angle and compares whole frames taken under different
 * anisotropic filtering modes. On a software rasteriser the modes that ask for filtering must give
 * exactly the picture drawn with filtering disabled. The fixture builds the scene on top of a
 * window fixture, and each frame is drawn right after its mode is set.
 */
#include "engine/math/Rotation.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/WindowFixture.h"

namespace {

using namespace testing_render;
using engine::AnisotropicFiltering;

// Striped ground from a walker's eye height, seen almost edge-on far off: the view whose
// anisotropic filtering took a software rasteriser seconds a frame.
class EdgeOnGround : public RenderWindow {
protected:
    void SetUp() override {
        RenderWindow::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // code below would use a window or camera that may not exist.
        if (HasFatalFailure()) return;
        // Stripes across the view: only an anisotropic filter keeps them apart far off.
        engine::Image stripes(64, 64);
        // Columns alternate between white and black, one texel each, the finest pattern the
        // texture can hold.
        for (int y = 0; y < stripes.height; ++y)
            for (int x = 0; x < stripes.width; ++x) stripes.setPixel(x, y, x % 2 ? 0xffffffffu : 0x000000ffu);
        auto texture = std::make_shared<engine::Texture>(stripes, "listras");
        texture->setFilterMode(engine::FilterMode::Trilinear);
        // The highest level a texture keeps, so filtering that did get through would have the
        // strongest effect on the picture.
        texture->setAnisoLevel(16);
        texture->setUvScale({20.f, 20.f});
        auto ground = paint(engine::Color::white());
        ground->setMainTexture(texture);
        ground->setEmission(true);  // the picture alone, lighting aside
        auto& land = world.createObject("chao");
        land.transform().setPosition({0.f, 0.f, 150.f});
        land.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::makePlane(300.f, 300.f, 30)),
                                                ground);
        camera->transform().setPosition({0.f, 1.7f, 0.f});
        camera->transform().setRotation(engine::euler(4.f, 0.f, 0.f));  // a little down
    }

    engine::Image drawnWith(AnisotropicFiltering mode) {
        // The mode stays set in the renderer's quality settings, so every frame to be compared has
        // to go through here.
        renderer().quality().setAnisotropicFiltering(mode);
        return frame();
    }
};

// Counts pixels, not channels, and takes the size from the first image, so the second must be at
// least as large.
int differingPixels(const engine::Image& a, const engine::Image& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
}

TEST_F(EdgeOnGround, ASoftwareRasteriserIsGivenNoAnisotropicFilteringWhateverTheSettingsAsk) {
    if (!window->softwareRasteriser()) GTEST_SKIP() << "a graphics card filters at a bounded cost";
    const engine::Image off = drawnWith(AnisotropicFiltering::Disable);
    // Guards against an empty comparison: if the ground were missing, all frames would match and
    // the test would prove nothing.
    int ground = 0;
    for (int y = 0; y < off.height; ++y)
        for (int x = 0; x < off.width; ++x)
            if (!isBackground(at(off, x, y))) ++ground;
    ASSERT_GT(ground, kWidth * kHeight / 3) << "the ground fills the lower part of the view";
    // Both modes must leave no pixel different, since even a little filtering would change the
    // fine stripes.
    for (AnisotropicFiltering asked : {AnisotropicFiltering::Enable, AnisotropicFiltering::ForceEnable})
        EXPECT_EQ(differingPixels(drawnWith(asked), off), 0) << "mode " << static_cast<int>(asked);
}

}  // namespace
