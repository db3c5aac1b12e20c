/*
 * Checks that keyboard keys work the HUD's widgets and, through them, the truck or the driver on
 * foot. Each test builds its own scene through Keys, changes key states in the input, lets frames
 * pass and then reads the HUD, truck or driver. Nothing happens until frames run, so each
 * expectation follows a hold, release or tap that advances the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/Trucks/Marchas.h"
#include "game/UI/Inputs/CharacterInputs.h"
#include "game/UI/Inputs/SteeringWheel.h"
#include "tests/game/UI/HudScene.h"

namespace {

using boleia::testing::HudOptions;
using boleia::testing::HudScene;

// Three frames run before the first key, which gives the manager's start-up time to put the truck
// in place.
struct Keys {
    HudScene scene;
    explicit Keys(const HudOptions& options = {}) : scene(options) { scene.frames(3); }

    // The key is still down on return, so keys can be combined and the caller must release it. The
    // default of 0.2 s is 12 frames.
    void hold(const std::string& key, float seconds = 0.2f) {
        scene.input.setKey(key, true);
        scene.run(seconds);
    }
    void release(const std::string& key) {
        scene.input.setKey(key, false);
        scene.frames(2);
    }
    // Pressed and let go; the widget's finger needs two frames more to tap.
    void tap(const std::string& key) {
        scene.input.setKey(key, true);
        scene.frame();
        scene.input.setKey(key, false);
        scene.frames(3);
    }
};

TEST(KeysTest, WHoldsThePedalDownAndLettingGoLetsItSpringBack) {
    Keys k;
    k.hold("W");
    EXPECT_EQ(k.scene.hud().Acelerador->value(), 1.f);
    EXPECT_EQ(k.scene.truck().ComandosMoveY, 1.f);
    k.release("W");
    // Only two frames have passed since the key went up, so a pedal that dropped at once would
    // already read 0. The full return is checked two seconds later.
    EXPECT_LT(k.scene.hud().Acelerador->value(), 1.f);
    EXPECT_GT(k.scene.hud().Acelerador->value(), 0.5f) << "springs back, not dropped";
    k.scene.run(2.f);
    EXPECT_LT(k.scene.truck().ComandosMoveY, 1e-4f);
}

TEST(KeysTest, TheArrowKeysDriveWhicheverSteeringSchemeIsShown) {
    struct Case {
        int control;
        const char* key;
        float steer;  // ComandosMoveX while held long enough
    };
    // Letters and arrow keys are mixed on purpose, since both must steer. The control number goes
    // into the store before the scene starts, so each row needs a scene of its own.
    for (const Case& c : std::vector<Case>{{1, "Left", -1.f}, {1, "D", 1.f}, {0, "Right", 1.f}, {0, "Left", -1.f},
                                           {2, "Left", -1.f}, {2, "Right", 1.f}}) {
        Keys k({{{"control", c.control}}});
        // A full second, because the wheel takes time to reach its end; the next test shows that a
        // quarter second is not enough.
        k.hold(c.key, 1.f);
        EXPECT_NEAR(k.scene.truck().ComandosMoveX, c.steer, 1e-4f) << "control " << c.control << ", " << c.key;
        k.release(c.key);
        k.scene.run(1.f);  // the wheel runs back within 0.6 s
        EXPECT_NEAR(k.scene.truck().ComandosMoveX, 0.f, 1e-4f) << "control " << c.control << ", " << c.key;
    }
}

TEST(KeysTest, TheWheelTurnsOnlyAsFastAsTheFingerCirclesIt) {
    Keys k({{{"control", 0}}});
    k.hold("Right", 0.25f);
    const float part = k.scene.truck().ComandosMoveX;
    EXPECT_GT(part, 0.2f);
    EXPECT_LT(part, 0.8f) << "a quarter second is not full lock yet";
    auto& wheel = *k.scene.object("SteeringWheel").getComponent<game::SteeringWheel>();
    // The key turns the wheel by holding it as a finger would, so the wheel itself reports being
    // held until the key goes up.
    EXPECT_TRUE(wheel.wheelBeingHeld);
    k.release("Right");
    EXPECT_FALSE(wheel.wheelBeingHeld);
}

TEST(KeysTest, SpaceHoldsTheBrakeAndTheTapKeysPressTheirButtons) {
    // One scene serves the whole test, so the signal, gear and click count carry over from one
    // step to the next and the order of the taps matters.
    Keys k;
    k.hold("Space");
    EXPECT_TRUE(k.scene.truck().Freiando());
    k.release("Space");
    EXPECT_FALSE(k.scene.truck().Freiando());

    // The chosen signal's button stops being interactable and the previous one becomes available
    // again: comma is left, full stop is right and X is off.
    k.tap(",");
    EXPECT_FALSE(k.scene.hud().SetaE->interactable());
    k.tap(".");
    EXPECT_FALSE(k.scene.hud().SetaD->interactable());
    EXPECT_TRUE(k.scene.hud().SetaE->interactable());
    k.tap("X");
    EXPECT_FALSE(k.scene.hud().SetaOff->interactable());
    k.tap("T");
    EXPECT_FALSE(k.scene.hud().SetaOff->interactable()) << "T is not a signal key";

    int uncoupled = 0;
    k.scene.widget<engine::Button>("DetachTrailer").onClick.addListener([&uncoupled] { ++uncoupled; });
    k.tap("T");
    EXPECT_EQ(uncoupled, 0) << "the button is hidden while no trailer is coupled";
    // Shown by hand, as no trailer is coupled. The tap runs the button's own listener as well as
    // the counter.
    k.scene.object("DetachTrailer").setActive(true);
    k.tap("T");
    EXPECT_EQ(uncoupled, 1);
    k.tap("G");
    EXPECT_EQ(uncoupled, 1);

    k.tap("3");
    EXPECT_EQ(k.scene.truck().MarchaAtual, game::Marchas::Tras);
    k.tap("1");
    EXPECT_EQ(k.scene.truck().MarchaAtual, game::Marchas::Frente);

    k.tap("C");
    EXPECT_TRUE(k.scene.hud().camInterna);

    // Either sound will do: both clips last at least 0.8 s, far longer than the four frames of a
    // tap.
    k.tap("E");
    EXPECT_TRUE(k.scene.hudSound().isPlaying()) << "the start or the failed-start sound";
}

TEST(KeysTest, EscapePausesAndResumesAndAHiddenWidgetIgnoresItsKey) {
    Keys k;
    k.tap("Escape");
    ASSERT_TRUE(k.scene.hud().Pausado);
    EXPECT_TRUE(k.scene.shown("Pause"));
    // The hold is measured in unscaled time, so it ends even though the game is paused.
    k.hold("W");
    EXPECT_EQ(k.scene.truck().ComandosMoveY, 0.f) << "the pedal is hidden under the pause panel";
    k.release("W");
    k.tap(",");
    EXPECT_TRUE(k.scene.hud().SetaE->interactable());
    k.tap("Escape");
    EXPECT_FALSE(k.scene.hud().Pausado);
    EXPECT_EQ(k.scene.world.time().timeScale(), 1.f);
}

TEST(KeysTest, FLeavesTheCabWhereTheKeysWalkAndFEntersAgainWhenTheButtonShows) {
    Keys k;
    // ForaCaminhao is static and would survive into the next test; building a HudScene resets the
    // game's statics first.
    k.tap("F");
    ASSERT_TRUE(game::CanvasConfig::ForaCaminhao);
    k.hold("W");
    EXPECT_NEAR(k.scene.hud().characterInputs->move.y, 1.f, 1e-4f);
    EXPECT_EQ(k.scene.truck().ComandosMoveY, 0.f) << "on foot W walks";
    k.release("W");
    EXPECT_EQ(k.scene.hud().characterInputs->move, engine::Vec2(0.f));
    k.hold("Left Shift");
    EXPECT_TRUE(k.scene.hud().characterInputs->sprint);
    k.release("Left Shift");

    k.tap("F");
    EXPECT_TRUE(game::CanvasConfig::ForaCaminhao) << "the enter button is not shown away from the truck";
    // Shown by hand in place of walking the driver back to the truck. The same key leaves and
    // enters, depending on which button is visible.
    k.scene.object("EntrarVeiculo").setActive(true);
    k.tap("F");
    EXPECT_FALSE(game::CanvasConfig::ForaCaminhao);
}

}  // namespace
