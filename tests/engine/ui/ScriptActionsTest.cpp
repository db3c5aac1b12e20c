/*
 * Runs short scripts against a menu of real widgets and checks what the widgets reported, the
 * values they hold and the runner's failure text. The fixture's constructor builds the menu, gives
 * its widgets listeners that write to one shared list, and registers the widget commands on the
 * runner. play_ then alternates a step of the runner with a frame of the world, so input sent by a
 * command can reach the widgets before the script goes on. World and input outlive a script, so a
 * press or key left down by one play_ call is still down in the next.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScriptActions.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using boleia::testing::UiFixture;
using engine::ScriptRunner;
using engine::Vec2;

// A menu on a 1280x720 screen, so reference pixels are two thirds of a screen pixel.
struct ScriptActionsTest : UiFixture, ::testing::Test {
    // Members are built in the order they are declared, so this stream exists before the runner
    // that is given it. The world comes from the UiFixture base and is older than both.
    std::ostringstream out;
    ScriptRunner runner{world, out};
    // What the listeners reported, in order. Tests compare the whole list, so an extra, repeated
    // or misplaced event fails them as much as a missing one.
    std::vector<std::string> heard;
    engine::Button* play = nullptr;
    engine::Toggle* traffic = nullptr;
    engine::Slider* sensitivity = nullptr;
    engine::Slider* pedal = nullptr;
    engine::InputField* url = nullptr;

    ScriptActionsTest() {
        // The base has already set the screen to the reference size. A smaller one makes the two
        // kinds of pixel differ, so a command that mixed them up would miss: reference (300, 900)
        // is (200, 600) on this screen.
        input.setScreenSize({1280.f, 720.f});
        auto& menu = element("Menu", {960.f, 540.f}, {1920.f, 1080.f});
        play = &widget<engine::Button>("Jogar", {300.f, 900.f}, {200.f, 100.f}, &menu);
        play->onClick.addListener([this] { heard.push_back("jogar"); });
        auto& buy = widget<engine::Button>("Comprar", {600.f, 900.f}, {200.f, 100.f}, &menu);
        // The listener below is there to catch a click that gets through: "comprar" must not turn
        // up in the list.
        buy.setInteractable(false);
        buy.onClick.addListener([this] { heard.push_back("comprar"); });
        auto& pause = element("Pause", {960.f, 540.f}, {400.f, 400.f}, &menu);
        widget<engine::Button>("Voltar", {200.f, 200.f}, {100.f, 100.f}, &pause).onClick.addListener([this] {
            heard.push_back("voltar");
        });
        // The parent is switched off, not Voltar itself, so commands on Voltar meet a widget
        // hidden by an ancestor.
        pause.setActive(false);
        traffic = &widget<engine::Toggle>("AI", {300.f, 700.f}, {100.f, 100.f}, &menu);
        // Starts on, so that the first "toggle AI off" in a script is a real change and raises the
        // event.
        traffic->setIsOnWithoutNotify(true);
        traffic->onValueChanged.addListener([this](bool on) { heard.push_back(on ? "ai on" : "ai off"); });
        sensitivity = &widget<engine::Slider>("Sensibilidade", {960.f, 700.f}, {600.f, 50.f}, &menu);
        sensitivity->setRange(1.f, 20.f);
        pedal = &widget<engine::Slider>("Pedal", {1700.f, 300.f}, {100.f, 400.f}, &menu);
        pedal->direction = engine::Slider::Direction::BottomToTop;
        // Sits on the slider's own object, so one press has to reach both: the slider moves its
        // value and these events write to the list.
        auto& pedalEvents = pedal->gameObject().addComponent<engine::PointerEvents>();
        pedalEvents.onDown.addListener([this](const engine::PointerEvent&) { heard.push_back("pedal down"); });
        pedalEvents.onUp.addListener([this](const engine::PointerEvent&) { heard.push_back("pedal up"); });
        url = &widget<engine::InputField>("Url", {960.f, 300.f}, {800.f, 80.f}, &menu);
        url->onEndEdit.addListener([this](const std::string& t) { heard.push_back("url " + t); });
        engine::addWidgetCommands(runner, world);
        runner.addState("w", [this] { return input.keyHeld("W"); });
    }

    // Gives the script at most 600 frames, ten seconds at kFrame, and then returns Running, so a
    // script that gets stuck fails its assertion instead of hanging the test. No frame runs after
    // the step that ends the script.
    ScriptRunner::Status play_(const std::string& script) {
        runner.loadText(script);
        for (int i = 0; i < 600; ++i) {
            const auto status = runner.beforeFrame();
            if (status != ScriptRunner::Status::Running) return status;
            frame();
        }
        return ScriptRunner::Status::Running;
    }
};

TEST_F(ScriptActionsTest, ActionsWorkTheWidgetsTheWayAFingerDoes) {
    // The second "toggle AI off" finds the toggle off already and must leave it alone, hence the
    // single "ai off" below. The quotes keep the space inside the typed text, and Url is named by
    // its path from the canvas.
    ASSERT_EQ(play_("click Jogar\n"
                    "toggle AI off\n"
                    "toggle AI off\n"
                    "slider Sensibilidade 7.8\n"
                    "type Canvas/Menu/Url \"http://exemplo.com/pele 1.png\"\n"),
              ScriptRunner::Status::Finished)
        << runner.failure();
    EXPECT_EQ(heard, (std::vector<std::string>{"jogar", "ai off", "url http://exemplo.com/pele 1.png"}));
    // Compared exactly: the command must land on the value asked for, not on the nearest one a
    // finger position would give.
    EXPECT_EQ(sensitivity->value(), 7.8f);
    EXPECT_FALSE(sensitivity->isPressed());
    EXPECT_EQ(url->text(), "http://exemplo.com/pele 1.png");
}

TEST_F(ScriptActionsTest, ADisabledOrHiddenWidgetIgnoresTheActionAndTheScriptGoesOn) {
    engine::LogCapture log;
    // Releasing the hidden Voltar is passed over although nothing holds it, while the same command
    // on the visible Jogar is a failure in the mistakes test. The last click shows that the script
    // got past every ignored line.
    ASSERT_EQ(play_("click Comprar\nclick Voltar\npress Voltar\ndrag Voltar 10 0\nrelease Voltar\nclick Jogar\n"),
              ScriptRunner::Status::Finished)
        << runner.failure();
    EXPECT_EQ(heard, std::vector<std::string>{"jogar"});
    EXPECT_TRUE(log.contains("click Voltar: it is hidden, so nothing happens"));
}

TEST_F(ScriptActionsTest, APressedPedalHearsItsPressItsDragsAndItsRelease) {
    // Pedal: 400 reference pixels high from y 100; press at its centre, then drag up by 100.
    ASSERT_EQ(play_("press Pedal\n"
                    "expect w == false\n"
                    "drag Pedal 0 100\n"),
              ScriptRunner::Status::Finished)
        << runner.failure();
    // The first script has finished, yet the pedal stays held, because a press lasts until a
    // release, here sent by a second script.
    EXPECT_TRUE(pedal->isPressed());
    // The centre of the pedal is 0.5, and 100 of its 400 pixels add 0.25.
    EXPECT_NEAR(pedal->value(), 0.75f, 1e-5f);
    ASSERT_EQ(play_("release Pedal\n"), ScriptRunner::Status::Finished) << runner.failure();
    EXPECT_FALSE(pedal->isPressed());
    EXPECT_EQ(heard, (std::vector<std::string>{"pedal down", "pedal up"}));
}

TEST_F(ScriptActionsTest, TouchesAreGivenInReferencePixelsAndKeysByName) {
    ASSERT_EQ(play_("touch begin 0 300 900\n"
                    "touch end 0 300 900\n"
                    "touch begin 1 1920 1080\n"
                    "key W down\n"
                    "expect w == true\n"),
              ScriptRunner::Status::Finished)
        << runner.failure();
    // Finger 0 went down and up at Jogar's centre in reference pixels, so it counts as a click.
    EXPECT_EQ(heard, std::vector<std::string>{"jogar"});
    ASSERT_NE(input.touch(1), nullptr);
    EXPECT_EQ(input.touch(1)->position, Vec2(1280.f, 720.f));
    // The key held by the previous script is let go by this one, and its name is found in lower
    // case too.
    ASSERT_EQ(play_("key w up\nexpect w == false\n"), ScriptRunner::Status::Finished) << runner.failure();
}

TEST_F(ScriptActionsTest, AMistakeOnALaterLineStopsTheScriptBeforeItsFirstAction) {
    EXPECT_EQ(play_("click Jogar\ndrag Jogar 10\n"), ScriptRunner::Status::Failed);
    EXPECT_EQ(runner.failure(), "script:2: drag takes a widget and DX DY in reference pixels");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScriptActionsTest, MistakesInAScriptFailItWithTheLineAndWhatIsWrong) {
    // Each message is looked for inside the failure text, so a row spells out the line number just
    // where that matters.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"click Sair", "script:1: click: no object named Sair"},
        {"click Menu/Sair", "script:1: click: no object at Menu/Sair"},
        {"click Jogar Comprar", "click takes one widget"},
        {"slider Jogar 3", "slider: Jogar is not a slider"},
        {"slider Pedal muito", "slider takes a widget and a value"},
        {"toggle AI talvez", "toggle takes a widget and on or off"},
        {"type Jogar oi", "type: Jogar is not a text field"},
        {"release Jogar", "release: Jogar is not held; press it first"},
        {"press Pedal\npress Pedal", "script:2: press: Pedal is already held; release it first"},
        {"drag Jogar 10", "drag takes a widget and DX DY in reference pixels"},
        {"touch tap 0 1 1", "touch takes begin, move or end"},
        {"key Freio down", "key: SDL knows no key named Freio"},
        {"pad Z down", "pad takes a button and down or up"},
        {"pad LeftX 2", "pad takes a button and down or up"},
        {"pad A 0.5", "pad takes a button and down or up"},
        {"screenshot menu.png", "screenshot needs a window, and this run has none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A new runner for each row keeps one row's failure and held widgets out of the next. The
        // world is shared by them all.
        ScriptRunner fresh(world, out);
        engine::addWidgetCommands(fresh, world);
        fresh.loadText(c.script);
        auto status = ScriptRunner::Status::Running;
        // Ten steps are plenty for scripts of one or two lines. One that never failed would leave
        // the loop as Running or Finished and miss the check below.
        for (int i = 0; i < 10 && status == ScriptRunner::Status::Running; ++i) {
            status = fresh.beforeFrame();
            frame();
        }
        EXPECT_EQ(status, ScriptRunner::Status::Failed);
        EXPECT_NE(fresh.failure().find(c.message), std::string::npos) << fresh.failure();
    }
}

}  // namespace
