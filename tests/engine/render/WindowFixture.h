#pragma once
// A small real window (Xvfb, a desktop, or SDL's offscreen driver when there is no
// display) and helpers to build a scene in front of a camera and read back a frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace testing_render {

inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;
inline const engine::Color kBackground{0.f, 0.f, 0.6f, 1.f};

struct Rgb {
    int r, g, b;
};

inline Rgb at(const engine::Image& image, int x, int y) {
    const std::uint32_t p = image.pixel(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
}
inline bool isRed(Rgb c) { return c.r > 150 && c.g < 60 && c.b < 60; }
inline bool isGreen(Rgb c) { return c.g > 150 && c.r < 60 && c.b < 60; }
inline bool isBackground(Rgb c) { return c.r < 10 && c.g < 10 && std::abs(c.b - 153) < 10; }

class RenderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = engine::Window::open(world, {kWidth, kHeight, "render test", false}, &error);
        ASSERT_TRUE(window) << error;
        renderer().setAmbientLight(engine::Color{0.2f, 0.2f, 0.2f, 1.f});
        auto& sun = world.createObject("sol").addComponent<engine::Light>();
        sun.transform().setRotation(engine::kIdentity);  // shining forward, onto what the camera faces
        light = &sun;
        auto& cam = world.createObject("camera").addComponent<engine::Camera>();
        cam.setBackgroundColor(kBackground);
        camera = &cam;
    }

    engine::Renderer& renderer() { return world.module<engine::Renderer>(); }

    // A frame as it reached the screen; the image's top row is the screen's top.
    engine::Image frame() {
        engine::Image out;
        window->captureNextFrame([&](const engine::Image& image) { out = image; });
        world.frame(1.f / 60.f);
        EXPECT_EQ(renderer().lastFrame().openGlError, 0u);
        return out;
    }

    std::shared_ptr<engine::Material> paint(engine::Color c) {
        return std::make_shared<engine::Material>("tinta", c);
    }

    engine::MeshRenderer& box(const engine::Vec3& position, std::shared_ptr<engine::Material> material,
                              int layer = 0) {
        auto& object = world.createObject("caixa");
        object.transform().setPosition(position);
        object.setLayer(layer);
        return object.addComponent<engine::MeshRenderer>(boxMesh, std::move(material));
    }

    // Where a world point lands in a captured frame.
    glm::ivec2 pixelOf(const engine::Vec3& world) const {
        const engine::Vec3 s = camera->worldToScreenPoint(world);
        return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
    }

    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    std::shared_ptr<engine::Mesh> boxMesh = std::make_shared<engine::Mesh>(engine::makeBox());
};

}  // namespace testing_render
