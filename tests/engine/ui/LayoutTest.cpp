/*
 * Checks where elements land on the screen and which of them a pointer hits there. The tests build
 * elements on the fixture's canvas, change the screen size, rotation, visibility or order, then
 * read the corners from engine::place or ask ui about a point. Positions are in pixels with y
 * growing upwards. Placement and hits are checked side by side because an element has to react
 * exactly where it is drawn.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/math/Rotation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace {

using boleia::testing::UiFixture;
using engine::Vec2;

struct LayoutTest : UiFixture, ::testing::Test {};

// Scales such as 2/3 have no exact float value, so positions are compared to within a thousandth
// of a pixel.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(LayoutTest, TheCanvasFitsTheReferenceLayoutToEveryScreen) {
    // A 200x100 element pinned 100, 50 in from the top-right corner, and one at the centre.
    auto& corner = element("Dinheiro", {-100.f, -50.f}, {200.f, 100.f});
    corner.addComponent<engine::UiImage>();
    // An anchor of 1, 1 is the parent's top-right corner, and the position counts from there,
    // hence the negative offsets: at 1920x1080 the centre is 1920 - 100 = 1820, 1080 - 50 = 1030.
    corner.getComponent<engine::RectTransform>()->anchorMin = Vec2(1.f);
    corner.getComponent<engine::RectTransform>()->anchorMax = Vec2(1.f);
    auto& middle = element("Centro", {0.f, 0.f}, {200.f, 100.f});
    middle.getComponent<engine::RectTransform>()->anchorMin = Vec2(0.5f);
    middle.getComponent<engine::RectTransform>()->anchorMax = Vec2(0.5f);

    struct Case {
        Vec2 screen;
        float scale;
        Vec2 cornerCentre;
        Vec2 cornerSize;
    };
    // The expected scale is the smaller of width / 1920 and height / 1080, so nothing is cut off.
    // For 1024x768 that is min(0.533, 0.711) = 0.533, and for 2400x1080 min(1.25, 1) = 1, which
    // leaves the extra width as free space.
    const Case cases[] = {
        {{1920.f, 1080.f}, 1.f, {1820.f, 1030.f}, {200.f, 100.f}},
        {{1280.f, 720.f}, 2.f / 3.f, {1280.f - 200.f / 3.f, 720.f - 100.f / 3.f}, {400.f / 3.f, 200.f / 3.f}},
        {{2400.f, 1080.f}, 1.f, {2300.f, 1030.f}, {200.f, 100.f}},  // wider phone: more room across
        {{1024.f, 768.f}, 1024.f / 1920.f, {1024.f - 100.f * 1024.f / 1920.f, 768.f - 50.f * 1024.f / 1920.f},
         {200.f * 1024.f / 1920.f, 100.f * 1024.f / 1920.f}},
        {{3840.f, 2160.f}, 2.f, {3640.f, 2060.f}, {400.f, 200.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        // Set before the frame, so that the scale and the places read below belong to the same
        // screen.
        input.setScreenSize(c.screen);
        frame();
        EXPECT_NEAR(canvas.getComponent<engine::Canvas>()->scaleFactor(), c.scale, 1e-6f);
        const auto placed = engine::place(corner);
        ASSERT_TRUE(placed);
        expectNear(placed->screenCenter(), c.cornerCentre);
        // Corners 0 and 2 lie diagonally opposite, bottom-left and top-right, so for an unrotated
        // element their difference is its size.
        expectNear(placed->screenCorners()[2] - placed->screenCorners()[0], c.cornerSize);
        expectNear(engine::place(middle)->screenCenter(), c.screen * 0.5f);
        EXPECT_TRUE(ui.isPointerOverUi(c.cornerCentre));
    }
}

TEST_F(LayoutTest, StretchedElementsFollowTheirParentWithTheirMargins) {
    // Centred at 400, 300 and 400x200 in size, the panel covers x 200..600 and y 200..400. A
    // margin of 10 on all sides leaves 210..590 and 210..390 for the inner element.
    auto& panel = element("Painel", {400.f, 300.f}, {400.f, 200.f});
    auto& inner = world.createObject("Fundo", &panel.transform());
    inner.addComponent<engine::RectTransform>().stretch(10.f);
    auto& group = world.createObject("Grupo", &panel.transform());  // no RectTransform: fills its parent
    const auto placed = engine::place(inner);
    expectNear(placed->screenCorners()[0], {210.f, 210.f});
    expectNear(placed->screenCorners()[2], {590.f, 390.f});
    expectNear(engine::place(group)->screenCorners()[0], {200.f, 200.f});
    // An object outside any canvas has no place on the screen, so the result is empty and must be
    // tested before use.
    EXPECT_FALSE(engine::place(world.createObject("Mundo")));
}

TEST_F(LayoutTest, ARotatedElementIsHitWhereItIsDrawn) {
    auto& bar = element("Volante", {500.f, 500.f}, {200.f, 20.f});
    bar.addComponent<engine::UiImage>();
    bar.transform().setLocalEulerAngles({0.f, 0.f, 90.f});  // a quarter turn counter-clockwise
    // Turned, the bar covers x 490..510 and y 400..600. The first point is inside only with the
    // rotation applied, the second only without it.
    EXPECT_TRUE(ui.isPointerOverUi({500.f, 590.f}));
    EXPECT_FALSE(ui.isPointerOverUi({590.f, 500.f}));
    // The corners turn with the element: the bottom-left one, at -100, -10 from the centre, moves
    // to 10, -100 and so ends at 510, 400.
    expectNear(engine::place(bar)->screenCorners()[0], {510.f, 400.f});
    expectNear(bar.getComponent<engine::RectTransform>()->screenPosition(), {500.f, 500.f});
}

TEST_F(LayoutTest, APressOnAButtonIsOverTheInterfaceAndOneBesideItIsNot) {
    auto& button = widget<engine::Button>("Jogar", {500.f, 500.f});
    EXPECT_EQ(ui.raycast({500.f, 500.f}), &button.gameObject());
    // The button is 200x100 around its centre, so its edges are at x 600 and y 550; the points
    // tried lie one pixel to either side of them.
    EXPECT_TRUE(ui.isPointerOverUi({599.f, 549.f}));
    EXPECT_FALSE(ui.isPointerOverUi({601.f, 500.f}));
    EXPECT_FALSE(ui.isPointerOverUi({500.f, 551.f}));

    button.getComponent<engine::UiImage>()->raycastTarget = false;
    EXPECT_FALSE(ui.isPointerOverUi({500.f, 500.f}));
    button.getComponent<engine::UiImage>()->raycastTarget = true;
    canvas.setActive(false);
    EXPECT_FALSE(ui.isPointerOverUi({500.f, 500.f})) << "a hidden panel is not there";
}

TEST_F(LayoutTest, TheHigherSortOrderAndThenTheLaterSiblingIsOnTop) {
    auto& low = widget<engine::Button>("Baixo", {500.f, 500.f});
    auto& later = widget<engine::Button>("Depois", {500.f, 500.f});
    EXPECT_EQ(ui.raycast({500.f, 500.f}), &later.gameObject());

    auto& popup = world.createObject("Aviso");
    // A second canvas at the root, so its order is compared with that of the fixture's canvas: 5
    // puts it above, -1 below.
    popup.addComponent<engine::Canvas>().sortOrder = 5;
    auto& onTop = world.createObject("Ok", &popup.transform());
    onTop.addComponent<engine::RectTransform>().pin(Vec2(0.f), {500.f, 500.f}, {50.f, 50.f});
    onTop.addComponent<engine::UiImage>();
    EXPECT_EQ(ui.raycast({500.f, 500.f}), &onTop);
    popup.getComponent<engine::Canvas>()->sortOrder = -1;
    EXPECT_EQ(ui.raycast({500.f, 500.f}), &later.gameObject());
    // Moving the later button to the front of the sibling list makes the other one the last, and
    // so the topmost.
    later.gameObject().transform().setSiblingIndex(0);
    EXPECT_EQ(ui.raycast({500.f, 500.f}), &low.gameObject());
}

}  // namespace
