// The driving HUD as a player reads and touches it: every text stands out from what is
// behind it, every control takes a thumb, the gear knob stays in its track and the
// middle of the screen, where the road runs, is left clear.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/Fretes/CentralCargas.h"
#include "tests/content/Scenes/DrivingGame.h"
#include "tests/content/Scenes/ScreenBoxes.h"

namespace {

using boleia::testing::DrivingGame;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

float luminance(const Color& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrast(const Color& a, const Color& b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color over(const Color& top, const Color& under) {
    const float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1.f};
}

void eachObject(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    for (engine::Transform* child : root.transform().children()) eachObject(child->gameObject(), visit);
}

// A phone, a wide phone, the reference screen's half and a tablet.
const Vec2 kScreens[] = {{2400, 1080}, {1920, 1080}, {1280, 720}, {2048, 1536}};

using Box = boleia::testing::ScreenBox;
using boleia::testing::boxOf;
using boleia::testing::draws;

// The outermost canvas a widget is drawn with.
const engine::Canvas* canvasOf(const GameObject& object) {
    const engine::Canvas* found = nullptr;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().getComponent<engine::Canvas>()) found = canvas;
    return found;
}

TEST(HudLookContrast, TheRuleMeasuresAsTheStandardDoes) {
    EXPECT_NEAR(contrast(Color::white(), Color::black()), 21.f, 0.01f);
    EXPECT_NEAR(contrast({0.5f, 0.5f, 0.5f, 1}, Color::white()), 3.98f, 0.02f);
}

// Against its outline when it has an opaque one; else against the nearest panel under
// it, that panel laid over the brightest and the darkest world there can be.
TEST(HudLookContrast, EveryTextReachesFourAndAHalfToOneOnAnyBackground) {
    DrivingGame game;
    game.frames(30);  // the HUD writes its first texts: speed, money, "Ligue o Caminhão"
    int checked = 0;
    for (const char* root : {"HUD", "CanvasDinheiro"})
        eachObject(game.object(root), [&](GameObject& object) {
            auto* label = object.getComponent<engine::Label>();
            if (!label || !label->enabled()) return;
            std::vector<engine::TextRun> runs = label->runs();
            if (runs.empty() || label->text.empty()) runs = {{"", label->color}};
            for (const engine::TextRun& run : runs) {
                SCOPED_TRACE(object.name() + " '" + label->text + "'");
                ++checked;
                if (label->outline.a >= 0.999f) {
                    EXPECT_GE(contrast(over(run.color, label->outline), label->outline), 4.5f);
                    continue;
                }
                const engine::UiImage* backing = nullptr;
                for (engine::Transform* t = &object.transform(); t && !backing; t = t->parent())
                    if (auto* image = t->gameObject().getComponent<engine::UiImage>(); image && image->color.a > 0.f)
                        backing = image;
                ASSERT_NE(backing, nullptr) << "text straight over the world";
                for (const Color world : {Color::white(), Color::black()}) {
                    const Color behind = over(backing->color, world);
                    EXPECT_GE(contrast(over(run.color, behind), behind), 4.5f);
                }
            }
        });
    EXPECT_GT(checked, 20);
}

// 9 mm on a 6.5-inch phone held sideways: 135 pixels at 1080, scaled to the screen; on
// the phones' 16:9 and 20:9 screens.
TEST(HudLook, EveryControlIsAtLeastAThumbWide) {
    DrivingGame game;
    for (const Vec2 screen : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1280, 720)}) {
    game.input.setScreenSize(screen);
    game.frame();
    const float thumb = 135.f * screen.y / 1080.f;
    int controls = 0;
    eachObject(game.object("HUD"), [&](GameObject& object) {
        const bool control = object.getComponent<engine::Button>() || object.getComponent<engine::Slider>() ||
                             object.getComponent<engine::Joystick>() || object.getComponent<engine::PointerEvents>();
        if (!control) return;
        ++controls;
        const Vec2 size = game.screenSize(object);
        EXPECT_GE(size.x, thumb - 0.5f) << object.name() << " on " << screen.x << " x " << screen.y;
        EXPECT_GE(size.y, thumb - 0.5f) << object.name() << " on " << screen.x << " x " << screen.y;
    });
    EXPECT_GT(controls, 15);
    }
}

TEST(HudLook, TheGearKnobStaysInsideItsTrackAtEveryGear) {
    DrivingGame game;
    GameObject& lever = game.object("HUD/CanvasMain/Main/Marchas");
    GameObject& knob = game.object("Alavanca");
    auto* gears = lever.getComponent<engine::Slider>();
    for (const float gear : {0.f, 1.f, 2.f}) {
        gears->setValueWithoutNotify(gear);
        game.frame();
        const Vec2 lo = game.pointOf(knob, {0, 0}), hi = game.pointOf(knob, {1, 1});
        const Vec2 trackLo = game.pointOf(lever, {0, 0}), trackHi = game.pointOf(lever, {1, 1});
        EXPECT_GE(lo.y, trackLo.y) << gear;
        EXPECT_LE(hi.y, trackHi.y) << gear;
        EXPECT_GE(lo.x, trackLo.x) << gear;
        EXPECT_LE(hi.x, trackHi.x) << gear;
    }
}

// The middle of the screen, where the road runs ahead of the truck, shows no panel,
// button or text while driving.
TEST(HudLook, NothingIsDrawnOverTheRoadAhead) {
    DrivingGame game;
    for (const Vec2 screen : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1280, 960)}) {
    game.input.setScreenSize(screen);
    game.frames(5);
    const Vec2 roadLo = screen * Vec2(0.36f, 0.25f), roadHi = screen * Vec2(0.64f, 0.75f);
    eachObject(game.object("HUD"), [&](GameObject& object) {
        auto* graphic = object.getComponent<engine::UiImage>();
        auto* label = object.getComponent<engine::Label>();
        const bool shows = (graphic && graphic->isActiveAndEnabled() && graphic->color.a > 0.f) ||
                           (label && label->isActiveAndEnabled() && !label->text.empty());
        if (!shows) return;
        const Vec2 lo = game.pointOf(object, {0, 0}), hi = game.pointOf(object, {1, 1});
        const bool overlaps = lo.x < roadHi.x && hi.x > roadLo.x && lo.y < roadHi.y && hi.y > roadLo.y;
        EXPECT_FALSE(overlaps) << object.name() << " on " << screen.x << " x " << screen.y;
    });
    }
}

// The freight board opens over the driving HUD, and again with the pay of a delivery:
// the money and its notices draw over it, readable, where no part of the board lies.
TEST(HudLookContrast, TheMoneyReadsOverTheOpenFreightBoard) {
    DrivingGame game;
    ASSERT_NO_FATAL_FAILURE(game.openFirstDepotsBoard());
    GameObject& money = game.object("CanvasDinheiro/Dinheiro");
    const auto& label = *money.getComponent<engine::Label>();
    ASSERT_GE(label.outline.a, 0.999f);
    const int order = canvasOf(money)->sortOrder;
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        game.input.setScreenSize(screen);
        game.frame();
        const Box at = boxOf(game, money);
        EXPECT_TRUE(at.within(Box{{0.f, 0.f}, screen}));
        // Whatever a later canvas draws over the text dims the letters and their rim alike.
        Color letters = label.color, rim = label.outline;
        for (engine::Canvas* canvas : game.world.findObjectsOfType<engine::Canvas>())
            if (canvasOf(canvas->gameObject()) == canvas && canvas->sortOrder > order)
                eachObject(canvas->gameObject(), [&](GameObject& object) {
                    auto* picture = object.getComponent<engine::UiImage>();
                    if (!picture || !draws(object) || !boxOf(game, object).overlaps(at)) return;
                    letters = over(picture->color, letters);
                    rim = over(picture->color, rim);
                });
        EXPECT_GE(contrast(letters, rim), 4.5f);
        // Clear of the board's own pictures, texts and rows.
        for (engine::Transform* child : game.object("CanvasMissoes").transform().children()) {
            GameObject& part = child->gameObject();
            if (part.name() == "Fundo" || !draws(part)) continue;
            EXPECT_FALSE(boxOf(game, part).overlaps(at)) << part.name();
        }
    }
}

// The notice of a tractor's waiting trailer stays up while the player backs onto it: it
// lies on the screen clear of every HUD widget and of the road ahead, with each steering
// scheme and the right mirror shown.
TEST(HudLook, TheTrailerNoticeCoversNoWidgetNorTheRoadAhead) {
    for (int control = 0; control < 3; ++control) {
        SCOPED_TRACE(testing::Message() << "control " << control);
        DrivingGame game({{"control", control}});
        game.frames(5);
        auto* board = game.world.findObjectOfType<game::CentralCargas>();
        ASSERT_NE(board, nullptr);
        board->AvisoCarreta->setActive(true);
        game.object("RetrovisorD").setActive(true);  // as the cab view shows it
        game.frames(2);
        ASSERT_TRUE(game.shown("RetrovisorD"));
        for (const Vec2 screen : kScreens) {
            SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
            game.input.setScreenSize(screen);
            game.frames(2);
            const Box road{screen * Vec2(0.36f, 0.25f), screen * Vec2(0.64f, 0.75f)};
            std::vector<GameObject*> hud;
            for (const char* root : {"HUD", "CanvasDinheiro"})
                eachObject(game.object(root), [&](GameObject& object) {
                    if (draws(object)) hud.push_back(&object);
                });
            ASSERT_GT(hud.size(), 20u);
            int parts = 0;
            eachObject(*board->AvisoCarreta, [&](GameObject& part) {
                if (!draws(part)) return;
                ++parts;
                const Box at = boxOf(game, part);
                EXPECT_TRUE(at.within(Box{{0.f, 0.f}, screen})) << part.name();
                EXPECT_FALSE(at.overlaps(road)) << part.name();
                for (const GameObject* widget : hud)
                    EXPECT_FALSE(at.overlaps(boxOf(game, *widget))) << part.name() << " over " << widget->name();
            });
            EXPECT_GE(parts, 3);
        }
    }
}

}  // namespace
