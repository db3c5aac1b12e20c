// The driving HUD in a real window: its pictures are packed with the fonts into one
// texture, so it draws in a few calls and looks as it did with a texture a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "tests/content/Scenes/DrivingGame.h"

namespace {

using boleia::testing::DrivingGame;

constexpr int kWidth = 1280, kHeight = 720;

class HudAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = engine::Window::open(game.world, {kWidth, kHeight, "hud test", false}, &error);
        ASSERT_TRUE(window) << error;
        game.input.setScreenSize({kWidth, kHeight});
        // The HUD alone, on black: the world behind it moves from frame to frame.
        for (engine::Camera* camera : game.world.findObjectsOfType<engine::Camera>()) camera->setEnabled(false);
        auto& black = game.world.createObject("preto").addComponent<engine::Camera>();
        black.setBackgroundColor(engine::Color::black());
        black.setCullingMask(0);
    }

    engine::Image frame() {
        engine::Image out;
        window->captureNextFrame([&](const engine::Image& image) { out = image; });
        game.frame();
        return out;
    }
    int overlayDraws() { return game.world.module<engine::Renderer>().lastFrame().overlayDrawCalls; }

    DrivingGame game;
    std::unique_ptr<engine::Window> window;
};

TEST_F(HudAtlas, TheHudDrawsInAFewCallsAndLooksAsWithATextureAPicture) {
    frame();  // the interface's painter starts with the window's first frame
    const engine::Image own = frame();
    const int separate = overlayDraws();
    for (int i = 0; i < engine::OverlayAtlas::kRepackGap + 2; ++i) frame();
    const engine::Image packed = frame();
    EXPECT_GE(separate, 30) << "a call for every change between a picture and the text";
    EXPECT_LE(overlayDraws(), 6);
    ASSERT_EQ(own.width, packed.width);
    int differing = 0;
    for (int y = 0; y < own.height; ++y)
        for (int x = 0; x < own.width; ++x) {
            const std::uint32_t a = own.pixel(x, y), b = packed.pixel(x, y);
            int worst = 0;
            for (int shift : {24, 16, 8})
                worst = std::max(worst, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
            differing += worst > 3 ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
