// The accessory shop's close view in the menu scene as the game builds it: the driver
// seen whole against the yard, clear of the shop's buttons, on phone, wide and tablet
// screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "tests/content/Scenes/MenuWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A screen rectangle in pixels from the bottom-left.
struct ScreenBox {
    Vec2 lo{1e9f}, hi{-1e9f};

    bool empty() const { return lo.x > hi.x; }
    void add(Vec3 p) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    bool overlaps(Vec2 otherLo, Vec2 otherHi) const {
        return lo.x < otherHi.x && otherLo.x < hi.x && lo.y < otherHi.y && otherLo.y < hi.y;
    }
    // Its share of the screen, clipped to it.
    float share(Vec2 screen) const {
        if (empty()) return 0.f;
        const Vec2 a = glm::clamp(lo, Vec2(0.f), screen), b = glm::clamp(hi, Vec2(0.f), screen);
        return (b.x - a.x) * (b.y - a.y) / (screen.x * screen.y);
    }
};

struct ShopView : boleia::testing::MenuWorld {
    void screen(Vec2 size) {
        input.setScreenSize(size);
        world.module<engine::Renderer>().setHeadlessScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        frames(1);
    }
    // Where a widget lies on the screen, in pixels from the bottom-left as the camera's
    // points are.
    std::pair<Vec2, Vec2> widget(const engine::GameObject& w) const {
        const auto placement = engine::place(w);
        if (!placement) throw std::runtime_error(w.name() + " is under no canvas");
        const Vec2 a = placement->screenPoint(placement->rect.min), b = placement->screenPoint(placement->rect.max());
        const float height = input.screenSize().y;
        const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {{lo.x, height - hi.y}, {hi.x, height - lo.y}};
    }
    // What a mesh covers in the view of `eye`: its box, cut at the near plane, projected.
    static ScreenBox seenMesh(const engine::Camera& eye, const engine::MeshRenderer& mesh) {
        ScreenBox box;
        const Vec3 from = eye.transform().position(), ahead = eye.transform().forward();
        const float near = eye.nearClipPlane();
        auto depth = [&](Vec3 p) { return glm::dot(p - from, ahead); };
        const engine::Bounds b = mesh.worldBounds();
        auto corner = [&](int i) {
            return b.center + b.extents * Vec3{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
        };
        for (int i = 0; i < 8; ++i)
            for (int axis = 1; axis < 8; axis <<= 1) {
                if (i & axis) continue;  // each edge once, from its lower end
                const Vec3 a = corner(i), c = corner(i | axis);
                const float da = depth(a), dc = depth(c);
                if (da >= near) box.add(eye.worldToScreenPoint(a));
                if (dc >= near) box.add(eye.worldToScreenPoint(c));
                if ((da < near) != (dc < near))
                    box.add(eye.worldToScreenPoint(a + (c - a) * ((near - da) / (dc - da))));
            }
        return box;
    }
    // What every shown mesh under `root` covers, together.
    static ScreenBox seen(const engine::Camera& eye, engine::GameObject& root) {
        ScreenBox all;
        for (const auto& [name, part] : partsSeen(eye, root))
            if (!part.empty()) {
                all.add(Vec3(part.lo, 1.f));
                all.add(Vec3(part.hi, 1.f));
            }
        return all;
    }
    // Each shown mesh under `root` on its own, by name.
    static std::vector<std::pair<std::string, ScreenBox>> partsSeen(const engine::Camera& eye, engine::GameObject& root) {
        std::vector<std::pair<std::string, ScreenBox>> parts;
        std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
            if (!o.activeInHierarchy()) return;
            if (auto* mesh = o.getComponent<engine::MeshRenderer>(); mesh && mesh->enabled())
                parts.emplace_back(o.name(), seenMesh(eye, *mesh));
            for (engine::Transform* child : o.transform().children()) visit(child->gameObject());
        };
        visit(root);
        return parts;
    }
    static bool inside(const engine::Camera& eye, engine::GameObject& root) {
        bool in = false;
        std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
            if (auto* mesh = o.getComponent<engine::MeshRenderer>(); mesh && o.activeInHierarchy())
                in = in || mesh->worldBounds().contains(eye.transform().position());
            for (engine::Transform* child : o.transform().children()) visit(child->gameObject());
        };
        visit(root);
        return in;
    }
};

// 16:9, 21:9 and 4:3.
const Vec2 kScreens[] = {{1920, 1080}, {2520, 1080}, {1440, 1080}};

TEST(AccessoryShopView, FramesTheDriverWholeAgainstTheYardWithTheTruckOutOfTheWay) {
    ShopView shop;
    engine::Transform& stand = shop.object("LugarMotorista").transform();
    const engine::Quat standing = stand.rotation();
    shop.tap("LojaAcessorios");
    engine::GameObject& eye = shop.object("CameraAcessorios");
    ASSERT_TRUE(eye.activeInHierarchy());
    const auto& camera = *eye.getComponent<engine::Camera>();
    EXPECT_FALSE(ShopView::inside(camera, shop.object("PalcoCaminhao")));
    // He turns to the camera, in a slight three-quarter pose.
    Vec3 toEye = eye.transform().position() - stand.position();
    toEye.y = 0.f;
    const float facing = glm::degrees(std::acos(glm::dot(glm::normalize(toEye), stand.forward())));
    EXPECT_GE(facing, 5.f);
    EXPECT_LE(facing, 15.f);
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        shop.screen(screen);
        const ScreenBox driver = ShopView::seen(camera, shop.object("LugarMotorista"));
        const ScreenBox truck = ShopView::seen(camera, shop.object("PalcoCaminhao"));
        // Head to toe on the screen, and filling most of its height.
        ASSERT_FALSE(driver.empty());
        EXPECT_GE(driver.lo.y, 0.f);
        EXPECT_LE(driver.hi.y, screen.y);
        EXPECT_GE(driver.hi.y - driver.lo.y, 0.6f * screen.y);
        // The truck beside him, never behind him: a strip at the edge, under a third of the
        // screen even on the widest.
        EXPECT_GE(truck.lo.x, driver.hi.x);
        EXPECT_LE(truck.share(screen), 1.f / 3.f);
        // No part of him under the shop's buttons: the slots, a slot's items, an item's
        // panels.
        const std::vector<std::pair<std::string, ScreenBox>> parts =
            ShopView::partsSeen(camera, shop.object("LugarMotorista"));
        ASSERT_GT(parts.size(), 5u);
        for (const char* next : {"Slot0", "Item0", "VoltarSlots"}) {
            std::vector<const engine::GameObject*> widgets;
            for (const char* name : {"CanvasSlots", "CanvasAccessories"})
                for (engine::Transform* child : shop.object(name).transform().children())
                    if (child->gameObject().activeInHierarchy()) widgets.push_back(&child->gameObject());
            EXPECT_GE(widgets.size(), 3u) << "before " << next;
            for (const engine::GameObject* w : widgets) {
                const auto [lo, hi] = shop.widget(*w);
                for (const auto& [part, box] : parts)
                    EXPECT_FALSE(box.overlaps(lo, hi)) << part << " under " << w->name() << " before " << next;
            }
            shop.tap(next);
        }
    }
    // Leaving the shop turns him back as the showroom shows him.
    shop.tap("VoltarAcessorios");
    EXPECT_FALSE(eye.activeInHierarchy());
    EXPECT_NEAR(std::abs(glm::dot(stand.rotation(), standing)), 1.f, 1e-5f);
}

}  // namespace
