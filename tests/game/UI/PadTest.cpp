/*
 * Checks that a game controller works the HUD in the cab, on foot and in the pause panel. A
 * virtual pad changes its buttons and axes, its events are delivered through the SDL adapter into
 * the scene's input, and a frame then lets the HUD react. Each test reads the outcome from the
 * truck, the HUD, the driver's inputs or the interface's focus. Analogue values are checked
 * against a dead zone, below which a stick or trigger counts as released.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/SdlInput.h"
#include "game/Trucks/Marchas.h"
#include "game/UI/Inputs/CharacterInputs.h"
#include "tests/game/UI/HudScene.h"
#include "tests/support/VirtualPad.h"

namespace {

using boleia::testing::HudOptions;
using boleia::testing::HudScene;
using engine::PadAxis;
using engine::PadButton;

// A controller plugged into the driving scene, its events reaching the HUD the way a
// real one's do: SDL, the window's input adapter, Input, the keyboard's widget fingers.
struct Pad {
    // Declared before sdl, whose constructor takes the scene's input and screen size; members are
    // built in this order.
    HudScene scene;
    engine::SdlInput sdl;
    boleia::testing::VirtualPad pad;

    explicit Pad(const HudOptions& options = {}) : scene(options), sdl(scene.input, scene.input.screenSize()) {
        step(3);
    }
    // Events are delivered before the frame, so a change made on the pad is seen by the very next
    // frame and not one later.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            boleia::testing::VirtualPad::deliver(sdl);
            scene.frame();
        }
    }
    // Counts frames at 60 a second, matching HudScene's default step: half a second is 30 frames.
    // A fraction of a frame is cut off.
    void run(float seconds) { step(static_cast<int>(seconds * 60.f)); }
    // Pressed and let go; the widget's finger needs two frames more to tap.
    void tap(PadButton button) {
        pad.set(button, true);
        step();
        pad.set(button, false);
        step(3);
    }
};

TEST(PadTest, TheButtonsPressTheWidgetsTheirKeysDo) {
    struct Case {
        const char* what;
        std::vector<PadButton> taps;
        std::function<bool(HudScene&)> done;
    };
    // The taps are made in order and the check is read once at the end. Tapping left while the
    // left signal is on turns the signals off, and the shoulders move one gear at a time, stopping
    // at forward.
    const std::vector<Case> cases{
        {"A: engine", {PadButton::A}, [](HudScene& s) { return s.hudSound().isPlaying(); }},
        {"X: camera", {PadButton::X}, [](HudScene& s) { return s.hud().camInterna; }},
        {"B: leave the cab", {PadButton::B}, [](HudScene&) { return game::CanvasConfig::ForaCaminhao; }},
        {"Start: pause", {PadButton::Start}, [](HudScene& s) { return s.hud().Pausado && s.shown("Pause"); }},
        {"Start twice: resume", {PadButton::Start, PadButton::Start},
         [](HudScene& s) { return !s.hud().Pausado && s.world.time().timeScale() == 1.f; }},
        {"left: left signal", {PadButton::DpadLeft}, [](HudScene& s) { return !s.hud().SetaE->interactable(); }},
        {"right: right signal", {PadButton::DpadRight}, [](HudScene& s) { return !s.hud().SetaD->interactable(); }},
        {"left twice: signals off", {PadButton::DpadLeft, PadButton::DpadLeft},
         [](HudScene& s) { return !s.hud().SetaOff->interactable() && s.hud().SetaE->interactable(); }},
        {"right, then down: signals off", {PadButton::DpadRight, PadButton::DpadDown},
         [](HudScene& s) { return !s.hud().SetaOff->interactable(); }},
        {"right shoulder: forward", {PadButton::RightShoulder},
         [](HudScene& s) { return s.truck().MarchaAtual == game::Marchas::Frente; }},
        {"left shoulder: reverse", {PadButton::LeftShoulder},
         [](HudScene& s) { return s.truck().MarchaAtual == game::Marchas::Tras; }},
        {"left shoulder from forward: neutral", {PadButton::RightShoulder, PadButton::LeftShoulder},
         [](HudScene& s) { return s.truck().MarchaAtual == game::Marchas::Neutro; }},
        {"right shoulder at forward stays", {PadButton::RightShoulder, PadButton::RightShoulder},
         [](HudScene& s) { return s.truck().MarchaAtual == game::Marchas::Frente; }},
    };
    for (const Case& c : cases) {
        // A new scene for each row, so no gear, signal or pause is left over from the row before.
        Pad p;
        for (PadButton b : c.taps) p.tap(b);
        EXPECT_TRUE(c.done(p.scene)) << c.what;
    }
}

TEST(PadTest, TheTriggersWorkThePedalAndTheBrakeAsFarAsTheyArePulled) {
    Pad p;
    // The dead zone implied here is 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5, so the pedal goes half-way
    // down. The tolerance leaves room for the trigger's value being rounded on its way through
    // SDL.
    p.pad.set(PadAxis::RightTrigger, 0.6f);  // half-way past the dead zone
    p.step(3);
    EXPECT_NEAR(p.scene.truck().ComandosMoveY, 0.5f, 0.03f);
    p.pad.set(PadAxis::RightTrigger, 1.f);
    p.step(3);
    EXPECT_EQ(p.scene.truck().ComandosMoveY, 1.f);
    p.pad.set(PadAxis::RightTrigger, 0.1f);  // inside the dead zone: let go
    p.step(2);
    // Two frames after letting go the pedal must be on its way up but not yet past half.
    EXPECT_LT(p.scene.truck().ComandosMoveY, 1.f);
    EXPECT_GT(p.scene.truck().ComandosMoveY, 0.5f) << "springs back, not dropped";

    // The brake is simply on or off, so a half pull is enough to apply it.
    p.pad.set(PadAxis::LeftTrigger, 0.5f);
    p.step(3);
    EXPECT_TRUE(p.scene.truck().Freiando());
    p.pad.set(PadAxis::LeftTrigger, 0.f);
    p.step(3);
    EXPECT_FALSE(p.scene.truck().Freiando());
}

TEST(PadTest, TheLeftStickSteersEverySchemeAsFarAsItIsPushed) {
    struct Case {
        int control;
        float stick;
        float steer;  // ComandosMoveX once settled
    };
    // 0.6 is half-way from the dead zone's edge to the end.
    for (const Case& c : std::vector<Case>{{0, 1.f, 1.f}, {0, 0.6f, 0.5f}, {0, -0.6f, -0.5f}, {2, 0.6f, 0.5f},
                                           {2, -1.f, -1.f}, {1, -1.f, -1.f}, {1, 0.6f, 0.f}, {0, 0.15f, 0.f}}) {
        Pad p({{{"control", c.control}}});
        p.pad.set(PadAxis::LeftX, c.stick);
        // A second lets the wheel turn all the way to its target before the value is read.
        p.run(1.f);
        EXPECT_NEAR(p.scene.truck().ComandosMoveX, c.steer, 0.02f) << "control " << c.control << ", stick " << c.stick;
        p.pad.set(PadAxis::LeftX, 0.f);
        p.run(1.f);
        EXPECT_NEAR(p.scene.truck().ComandosMoveX, 0.f, 1e-3f) << "control " << c.control << ", let go";
    }
}

TEST(PadTest, OnFootTheStickWalksAndTheFaceButtonsJumpAndSprint) {
    Pad p;
    p.tap(PadButton::B);
    ASSERT_TRUE(game::CanvasConfig::ForaCaminhao);
    p.pad.set(PadAxis::LeftY, 1.f);
    // Set and held, not tapped, since sprint and jump last only as long as the button is down. In
    // the cab X changes the camera and A starts the engine; on foot the same buttons sprint and
    // jump.
    p.pad.set(PadButton::X, true);
    p.step(4);
    EXPECT_GT(p.scene.hud().characterInputs->move.y, 0.9f);
    EXPECT_TRUE(p.scene.hud().characterInputs->sprint);
    EXPECT_EQ(p.scene.truck().ComandosMoveY, 0.f) << "on foot the stick walks";
    p.pad.set(PadAxis::LeftY, 0.f);
    p.pad.set(PadButton::X, false);
    p.pad.set(PadButton::A, true);
    p.step(4);
    EXPECT_EQ(p.scene.hud().characterInputs->move, engine::Vec2(0.f));
    EXPECT_TRUE(p.scene.hud().characterInputs->jump);
}

// The right stick drags a finger of its own across the open middle of the screen, where a
// thumb turns the view: as far as it is pushed, at `olharVelocidade` pixels a second.
TEST(PadTest, TheRightStickDragsTheViewFromTheMiddleOfTheScreen) {
    Pad p;
    const engine::Vec2 middle = 0.5f * p.scene.input.screenSize();
    // Finds the view finger as the first touch that is not over a widget, which leaves out fingers
    // the pad holds on buttons or pedals. It returns null when there is none, and the test asks
    // again after each step because the touch changes with every frame.
    auto look = [&]() -> const engine::Touch* {
        for (const engine::Touch& t : p.scene.input.touches())
            if (!p.scene.ui.isPointerOverUi(t.position)) return &t;
        return nullptr;
    };
    p.pad.set(PadAxis::RightX, 0.6f);  // half-way past the dead zone
    p.step(2);
    const engine::Touch* finger = look();
    ASSERT_NE(finger, nullptr) << "a finger on the view, clear of every widget";
    EXPECT_EQ(finger->position, middle);
    // Half a push moves the finger at half speed, here 600 pixels a second, which is 10 pixels in
    // a frame. Pushing only sideways must leave y exactly still.
    for (int i = 0; i < 3; ++i) {
        p.step();
        finger = look();
        ASSERT_NE(finger, nullptr);
        EXPECT_NEAR(finger->deltaPosition.x, 600.f / 60.f, 0.5f);
        EXPECT_EQ(finger->deltaPosition.y, 0.f);
    }
    // It never leaves the screen: past a third of the height from the middle it lands there again.
    for (int i = 0; i < 120; ++i) {
        // At 10 pixels a step, 120 steps make 1200 pixels of travel, so staying within this
        // distance of the middle means the finger is put back there along the way. All touches are
        // checked, and none may lie further out.
        p.step();
        for (const engine::Touch& t : p.scene.input.touches())
            ASSERT_LT(glm::length(t.position - middle), 0.31f * p.scene.input.screenSize().y);
    }
    p.pad.set(PadAxis::RightX, 0.1f);  // inside the dead zone: let go
    p.step(3);
    EXPECT_EQ(look(), nullptr);

    // On foot the same finger turns the driver's camera through the HUD's drag area.
    p.tap(PadButton::B);
    ASSERT_TRUE(game::CanvasConfig::ForaCaminhao);
    // Pushed right and up at once: the orbit grows in x and falls in y, so the vertical sign is
    // the opposite of the stick's.
    p.pad.set(PadAxis::RightX, 1.f);
    p.pad.set(PadAxis::RightY, 1.f);
    p.run(0.5f);
    EXPECT_GT(p.scene.hud().characterInputs->orbit.x, 0.f);
    EXPECT_LT(p.scene.hud().characterInputs->orbit.y, 0.f) << "as a drag upwards does";
}

TEST(PadTest, WhileThePausePanelIsUpAMovesTheFocusAndPressesIt) {
    Pad p;
    // With the panel up the pad moves a focus between its buttons, so A no longer works the engine
    // as it does in the cab.
    p.tap(PadButton::Start);
    ASSERT_TRUE(p.scene.hud().Pausado);
    EXPECT_TRUE(p.scene.ui.padNavigating());
    p.tap(PadButton::A);  // the first press only shows where the focus is
    ASSERT_NE(p.scene.ui.padFocused(), nullptr);
    EXPECT_TRUE(p.scene.hud().Pausado);
    // The focus is already visible, so this second press goes to the focused button and resumes
    // the game. Navigation and focus must both end with it, or the next A would press a button in
    // place of starting the engine.
    p.tap(PadButton::A);
    EXPECT_FALSE(p.scene.hud().Pausado) << "Continuar pressed";
    EXPECT_FALSE(p.scene.ui.padNavigating()) << "back to driving";
    EXPECT_EQ(p.scene.ui.padFocused(), nullptr);
}

TEST(PadTest, UnpluggedMidPullTheControllerLetsGoOfThePedalAndTheBrake) {
    Pad p;
    p.pad.set(PadAxis::RightTrigger, 1.f);
    p.pad.set(PadAxis::LeftTrigger, 1.f);
    p.step(3);
    ASSERT_EQ(p.scene.truck().ComandosMoveY, 1.f);
    ASSERT_TRUE(p.scene.truck().Freiando());
    // The test sends no release for either trigger, so letting go has to follow from the
    // disconnection alone.
    p.pad.unplug();
    // Two seconds give the pedal time to spring all the way back; it does not drop at once.
    p.run(2.f);
    EXPECT_FALSE(p.scene.truck().Freiando());
    EXPECT_LT(p.scene.truck().ComandosMoveY, 1e-3f);
}

}  // namespace
