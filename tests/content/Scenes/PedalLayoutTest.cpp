#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Slider.h"
#include "tests/content/Scenes/DrivingGame.h"

namespace {

using boleia::testing::DrivingGame;
using engine::Vec2;

constexpr float kThumb = 140.f;  // reference pixels: about 1 cm on a phone held sideways

const std::string kMain = "HUD/CanvasMain/Main/";
const char* const kSchemes[] = {"Volante", "Setas", "Acelerometro"};  // by "control"

// "newAccel" picks the pedal layout: zero or absent the slider of the shown steering
// scheme, anything else the pedal button, and only that one.
TEST(PedalLayout, TheSettingShowsOneLayoutForEverySteeringScheme) {
    struct Case {
        std::optional<int> newAccel;
        bool buttons;
    };
    for (const Case c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}, Case{7, true}})
        for (int control = 0; control < 3; ++control) {
            SCOPED_TRACE("newAccel " + (c.newAccel ? std::to_string(*c.newAccel) : "absent") + ", control " +
                         std::to_string(control));
            std::map<std::string, int> store{{"control", control}};
            if (c.newAccel) store["newAccel"] = *c.newAccel;
            DrivingGame game(store);
            const std::string scheme = kSchemes[control];
            EXPECT_EQ(game.shown("AcelNovos"), c.buttons);
            EXPECT_EQ(game.shown(kMain + scheme + "/Acelerador"), !c.buttons);
            for (const char* other : kSchemes) EXPECT_EQ(game.shown(kMain + other), other == scheme);
            if (c.buttons) {
                EXPECT_FALSE(game.hud().Acelerador) << "no slider to spring back";
            } else {
                ASSERT_TRUE(game.hud().Acelerador);
                EXPECT_EQ(&game.hud().Acelerador->gameObject(), &game.object(kMain + scheme + "/Acelerador"));
            }
        }
}

TEST(PedalLayout, BothPedalsAreThumbSized) {
    DrivingGame slider, buttons({{"newAccel", 1}});
    for (auto [game, name] : {std::pair{&slider, kMain + "Setas/Acelerador"}, {&buttons, std::string("PedalAcelerador")}}) {
        const Vec2 size = game->screenSize(game->object(name));
        EXPECT_GE(size.x, kThumb) << name;
        EXPECT_GE(size.y, kThumb) << name;
    }
}

// The slider: the throttle follows the thumb up the slider and springs back with it,
// at 8 per second, once the thumb lifts.
TEST(PedalLayout, TheSliderDrivesTheThrottleAndSpringsBack) {
    DrivingGame game;
    engine::GameObject& pedal = game.object(kMain + "Setas/Acelerador");
    game.press(game.pointOf(pedal, {0.5f, 0.05f}));
    game.input.move(0, game.pointOf(pedal, {0.5f, 0.75f}));
    game.frame();
    const float held = game.truck().ComandosMoveY;
    EXPECT_GT(held, 0.6f);
    EXPECT_LT(held, 0.9f);
    EXPECT_FLOAT_EQ(held, game.hud().Acelerador->value());
    game.frames(5);
    EXPECT_FLOAT_EQ(game.truck().ComandosMoveY, held) << "held, it stays";
    game.lift(game.pointOf(pedal, {0.5f, 0.75f}));
    EXPECT_NEAR(game.truck().ComandosMoveY, held * (1.f - 8.f * DrivingGame::kFrame), 1e-4f);
    game.frames(60);
    EXPECT_LT(game.truck().ComandosMoveY, 0.01f);
}

// The pedal button: full throttle from the frame the thumb lands, none from the frame
// it lifts, whether it lifts on the pedal or after sliding off.
TEST(PedalLayout, ThePedalButtonGivesFullThrottleWhileHeld) {
    DrivingGame game({{"newAccel", 1}});
    engine::GameObject& pedal = game.object("PedalAcelerador");
    for (const Vec2 liftAt : {game.centre(pedal), game.centre(pedal) + Vec2(-400.f, 300.f)}) {
        game.press(game.centre(pedal));
        EXPECT_FLOAT_EQ(game.truck().ComandosMoveY, 1.f);
        game.frames(30);
        EXPECT_FLOAT_EQ(game.truck().ComandosMoveY, 1.f) << "no spring-back while held";
        game.input.move(0, liftAt);
        game.frame();
        game.lift(liftAt);
        EXPECT_FLOAT_EQ(game.truck().ComandosMoveY, 0.f);
    }
}

// On a desktop W holds the pedal of whichever layout is shown.
TEST(PedalLayout, TheWKeyHoldsThePedalButton) {
    DrivingGame game({{"newAccel", 1}});
    game.input.setKey("W", true);
    game.frames(2);
    EXPECT_FLOAT_EQ(game.truck().ComandosMoveY, 1.f);
    game.input.setKey("W", false);
    game.frames(2);
    EXPECT_FLOAT_EQ(game.truck().ComandosMoveY, 0.f);
}

}  // namespace
