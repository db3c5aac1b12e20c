/*
 * Works the interface with a simulated controller and checks which widget has the focus, what is
 * clicked and how a held direction repeats. A test sets a button or a stick in input, runs frames
 * so that ui can react, then reads padFocused() and the click counts. Input counts only once a
 * frame has run, and holding is measured in frame time, so the number of frames between two steps
 * is part of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PadControls.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::PadAxis;
using engine::PadButton;
using engine::Vec2;

// A grid of buttons a controller works: three in the top row, two below.
struct PadFocusTest : boleia::testing::UiFixture, ::testing::Test {
    std::vector<engine::Button*> buttons;
    // Counts clicks by the same index as buttons.
    std::vector<int> clicks = std::vector<int>(5, 0);

    PadFocusTest() {
        input.setPadConnected(true);
        const Vec2 at[] = {{400.f, 800.f}, {900.f, 800.f}, {1400.f, 800.f}, {400.f, 500.f}, {900.f, 500.f}};
        for (int i = 0; i < 5; ++i) {
            auto& b = widget<engine::Button>("B" + std::to_string(i), at[i]);
            // The index is captured by value, since the loop variable is gone by the time a click
            // arrives.
            b.onClick.addListener(b, [this, i] { ++clicks[static_cast<std::size_t>(i)]; });
            buttons.push_back(&b);
        }
        frame();
    }
    // One frame down and three up. The extra frames let the click that A starts run to its end,
    // and the four together stay well under the 0.4 s after which a held direction repeats, so one
    // tap moves one step.
    void tap(PadButton button) {
        input.setPadButton(button, true);
        frame();
        input.setPadButton(button, false);
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Gives the grid index, -1 when nothing has the focus, and 99 for a widget outside the grid,
    // so that those two cases cannot be mixed up.
    int focused() const {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (ui.padFocused() == buttons[i]) return static_cast<int>(i);
        return ui.padFocused() ? 99 : -1;
    }
};

TEST_F(PadFocusTest, TheFirstPressFocusesTheTopLeftAndTheDpadWalksToTheNearestThatWay) {
    EXPECT_TRUE(ui.padNavigating());
    EXPECT_EQ(focused(), -1);
    tap(PadButton::DpadDown);
    EXPECT_EQ(focused(), 0) << "reading order first";
    struct Step {
        PadButton press;
        int focus;
    };
    // The comma in the check runs the tap before the focus is read. From button 2 at 1400, 800,
    // down leads to button 4, which is 500 to the left, and not to button 3, which is 1000 away.
    for (const Step& s : std::vector<Step>{{PadButton::DpadRight, 1}, {PadButton::DpadRight, 2},
                                           {PadButton::DpadRight, 2},  // nothing further: stays
                                           {PadButton::DpadDown, 4},   // down-left, the nearest below
                                           {PadButton::DpadLeft, 3},
                                           {PadButton::DpadUp, 0}})
        EXPECT_EQ((tap(s.press), focused()), s.focus);
    EXPECT_EQ(clicks, std::vector<int>(5, 0)) << "moving presses nothing";
}

TEST_F(PadFocusTest, AClicksTheFocusedWidgetOnceThroughAFingerOfItsOwn) {
    // With no focus yet, A only gives it to button 0. The 0 at the start of the click counts below
    // confirms that this press clicked nothing.
    tap(PadButton::A);  // focuses
    tap(PadButton::DpadRight);
    tap(PadButton::A);
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0, 0, 0}));
    input.setPadButton(PadButton::A, true);
    frames(3);
    EXPECT_TRUE(buttons[1]->isPressed()) << "held down while A is";
    EXPECT_EQ(clicks[1], 1) << "clicks on the lift";
    input.setPadButton(PadButton::A, false);
    frames(3);
    EXPECT_EQ(clicks[1], 2);
}

TEST_F(PadFocusTest, OnlyWidgetsAFingerCouldReachTakeTheFocus) {
    buttons[1]->setInteractable(false);
    buttons[2]->gameObject().setActive(false);
    // Covers x 250..550 and y 400..600, all of button 3, and being created later it lies on top.
    auto& cover = widget<engine::UiImage>("Cobertura", {400.f, 500.f}, {300.f, 200.f});  // over B3
    (void)cover;
    frame();
    tap(PadButton::A);
    ASSERT_EQ(focused(), 0);
    // Buttons 1 and 2 are out of play, so the only one left to the right is number 4, a row lower.
    tap(PadButton::DpadRight);
    EXPECT_EQ(focused(), 4) << "the disabled and the hidden one are skipped";
    tap(PadButton::DpadLeft);
    EXPECT_EQ(focused(), 0) << "the covered one, straight that way, is skipped";

    buttons[0]->gameObject().setActive(false);  // the focus disappears
    frames(2);
    EXPECT_EQ(focused(), 4) << "to the first in play";
}

TEST_F(PadFocusTest, HeldTheWayRepeatsAfterADelayThenSteadily) {
    // Hides the top row, which leaves the two lower buttons. The new row at y 900 is above them,
    // so its first button comes first in reading order.
    for (int i = 0; i < 3; ++i) buttons[static_cast<std::size_t>(i)]->gameObject().setActive(false);
    // A row of eight to walk along.
    std::vector<engine::Button*> row;
    for (int i = 0; i < 8; ++i)
        row.push_back(&widget<engine::Button>("R" + std::to_string(i), {150.f + 200.f * i, 900.f}, {150.f, 100.f}));
    tap(PadButton::A);
    ASSERT_EQ(ui.padFocused(), row[0]);
    auto at = [&] {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (ui.padFocused() == row[i]) return static_cast<int>(i);
        return -1;
    };
    // The first step comes at once. With frames of 1/60 s, 22 more frames are 0.37 s, still short
    // of the delay, and 25 are 0.42 s, just past it. Ten more reach 0.58 s, beyond the next repeat
    // at 0.55 s and short of the one at 0.70 s.
    input.setPadAxis(PadAxis::LeftX, 0.9f);  // the stick, pushed and held
    frame();
    EXPECT_EQ(at(), 1);
    frames(22);  // 0.4 s before it repeats
    EXPECT_EQ(at(), 1) << "not before the delay";
    frames(3);
    EXPECT_EQ(at(), 2);
    frames(10);  // then every 0.15 s
    EXPECT_EQ(at(), 3);
    input.setPadAxis(PadAxis::LeftX, 0.3f);  // under the threshold: let go
    frames(60);
    EXPECT_EQ(at(), 3);
}

TEST_F(PadFocusTest, AOnASliderLetsLeftAndRightChangeItUntilLetGo) {
    for (auto* b : buttons) b->gameObject().setActive(false);
    auto& slider = widget<engine::Slider>("Sensibilidade", {900.f, 800.f}, {600.f, 100.f});
    // A range of 2 makes each step 0.2, so from 1 the value goes to 1.2 and then back through 1 to
    // 0.8.
    slider.setRange(0.f, 2.f);
    slider.setValue(1.f);
    auto& below = widget<engine::Button>("Abaixo", {900.f, 400.f});
    frame();
    auto& beside = widget<engine::Button>("Ao lado", {1500.f, 800.f});
    frame();
    tap(PadButton::A);
    ASSERT_EQ(ui.padFocused(), &slider);
    tap(PadButton::A);  // takes hold of it
    tap(PadButton::DpadRight);
    EXPECT_FLOAT_EQ(slider.value(), 1.2f) << "a tenth of the range";
    tap(PadButton::DpadLeft);
    tap(PadButton::DpadLeft);
    EXPECT_FLOAT_EQ(slider.value(), 0.8f) << "A does not press a slider's middle";
    EXPECT_EQ(ui.padFocused(), &slider);
    // The value must still be 0.8 after this: a press landing on the slider's middle would put it
    // back to 1.
    tap(PadButton::A);  // lets go
    tap(PadButton::DpadRight);
    EXPECT_EQ(ui.padFocused(), &beside);
    EXPECT_FLOAT_EQ(slider.value(), 0.8f);
    tap(PadButton::DpadLeft);
    tap(PadButton::A);
    tap(PadButton::DpadDown);  // down lets go too
    EXPECT_EQ(ui.padFocused(), &below);
    // Coming back to the slider does not take hold of it again, so right moves the focus on to its
    // neighbour instead of changing the value.
    tap(PadButton::DpadUp);
    tap(PadButton::DpadRight);
    EXPECT_EQ(ui.padFocused(), &beside) << "no longer held";
}

TEST_F(PadFocusTest, WhileAFingerCouldReachTheGamesOwnControlsThereIsNoFocus) {
    auto& hud = element("HUD", {960.f, 150.f}, {1920.f, 300.f});
    // This component marks the controls that the game itself works with the controller. While one
    // of them can be reached, the pad is left to the game, even though the grid buttons are still
    // on screen.
    hud.addComponent<engine::PadControls>();
    auto& pedal = widget<engine::Button>("Pedal", {200.f, 100.f}, {150.f, 150.f}, &hud);
    (void)pedal;
    frame();
    EXPECT_FALSE(ui.padNavigating());
    tap(PadButton::A);
    EXPECT_EQ(focused(), -1);
    EXPECT_EQ(clicks, std::vector<int>(5, 0));

    // A panel over all of it takes the controller.
    auto& panel = widget<engine::UiImage>("Painel", {960.f, 540.f}, {1920.f, 1080.f});
    auto& ok = widget<engine::Button>("Ok", {960.f, 540.f}, {300.f, 150.f}, &panel.gameObject());
    frame();
    EXPECT_TRUE(ui.padNavigating());
    tap(PadButton::A);
    EXPECT_EQ(ui.padFocused(), &ok);

    input.setPadConnected(false);
    frame();
    EXPECT_FALSE(ui.padNavigating()) << "no controller, no focus";
}

}  // namespace
