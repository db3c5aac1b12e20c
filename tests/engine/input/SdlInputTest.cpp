/*
 * Builds SDL events by hand and checks what the input module makes of them. An event goes through
 * SdlInput::handleEvent into Input and is seen after the next world frame, so each check of a
 * touch or key follows a frame. On the way, SDL's finger ids become small numbers, and positions
 * measured down from the top left become pixels measured up from the bottom left. That conversion
 * depends on the window size, which starts at 800 by 600 and follows resize events. Controllers
 * are played by virtual pads whose events take the same path.
 */
#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "tests/support/VirtualPad.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr float kFrame = 1.f / 60.f;

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Mouse positions are in window pixels, with y counted down from the top. The which field tells a
// real mouse from the one SDL imitates for touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The order of the members matters: the adapter takes the input, which comes from the world, so
// each must exist before the next.
struct SdlInputTest : ::testing::Test {
    engine::World world;
    engine::Input& input = world.module<engine::Input>();
    engine::SdlInput sdl{input, {800.f, 600.f}};
};

TEST_F(SdlInputTest, FingersAreNumberedAsTheyLandAndMeasuredFromTheBottomLeft) {
    // On an 800 by 600 window this lands at x = 0.25 * 800 = 200 and y = (1 - 0.25) * 600 = 450.
    // The second finger, at the very bottom, gets y = 0.
    sdl.handleEvent(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    sdl.handleEvent(finger(SDL_FINGERDOWN, 42, 0.5f, 1.f));
    world.frame(kFrame);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0)->position, Vec2(200.f, 450.f));
    EXPECT_EQ(input.touch(1)->position, Vec2(400.f, 0.f));

    // The first finger's number is free again once it lifts.
    sdl.handleEvent(finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    // This frame reports the lift of finger 0, so the next one can show the new press under the
    // same number as Began.
    world.frame(kFrame);
    sdl.handleEvent(finger(SDL_FINGERDOWN, 77, 0.f, 0.f));
    world.frame(kFrame);
    ASSERT_NE(input.touch(0), nullptr);
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTest, TheLeftMouseButtonIsFingerZeroAndTouchMiceAreNotCountedTwice) {
    // SDL can send mouse events made from touches, marked with this id. The finger events already
    // report those touches, so counting these as well would double them.
    sdl.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));
    world.frame(kFrame);
    EXPECT_EQ(input.touchCount(), 0);

    sdl.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 120;
    motion.motion.y = 90;
    // The press needs a frame of its own. The motion is then measured against the position shown
    // here: y goes from 600 - 100 = 500 to 600 - 90 = 510, a movement of 10 upwards.
    world.frame(kFrame);
    sdl.handleEvent(motion);
    world.frame(kFrame);
    ASSERT_NE(input.touch(engine::SdlInput::kMouseFinger), nullptr);
    EXPECT_EQ(input.touch(0)->position, Vec2(120.f, 510.f));
    EXPECT_EQ(input.touch(0)->deltaPosition, Vec2(20.f, 10.f));
    sdl.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 120, 90));
    world.frame(kFrame);
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, KeysArriveByNameWithoutTheirRepeats) {
    sdl.handleEvent(key(SDL_KEYDOWN, SDLK_LEFT));
    world.frame(kFrame);
    EXPECT_TRUE(input.keyPressed("Left"));
    // The system repeats a key that is held down. Passing that on as a press must not make the key
    // count as pressed again.
    sdl.handleEvent(key(SDL_KEYDOWN, SDLK_LEFT, true));
    world.frame(kFrame);
    EXPECT_FALSE(input.keyPressed("Left"));
    sdl.handleEvent(key(SDL_KEYUP, SDLK_LEFT));
    world.frame(kFrame);
    EXPECT_TRUE(input.keyReleased("Left"));
}

TEST_F(SdlInputTest, AResizedWindowMeasuresTouchesInItsNewSize) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1600;
    resize.window.data2 = 900;
    // The new size holds at once, without a frame, so the touch that follows is measured in it:
    // 0.5 * 1600 = 800 across and (1 - 0) * 900 = 900 up.
    sdl.handleEvent(resize);
    EXPECT_EQ(input.screenSize(), Vec2(1600.f, 900.f));
    sdl.handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.f));
    world.frame(kFrame);
    EXPECT_EQ(input.touch(0)->position, Vec2(800.f, 900.f));
}

// A controller plugged in while the game runs: its buttons are keys with the same
// queue, its sticks point y up and its triggers run 0 to 1; unplugging lets go of all of
// it, and a second controller still plugged in takes over.
TEST_F(SdlInputTest, AControllerWorksFromWhenItIsPluggedInUntilItIsUnplugged) {
    using engine::PadAxis;
    using engine::PadButton;
    const engine::Input::Key a = engine::Input::pad(PadButton::A);
    // The pads' events have to reach the adapter before the frame runs, or the checks after it
    // would still see the state before them.
    auto step = [&] {
        boleia::testing::VirtualPad::deliver(sdl);
        world.frame(kFrame);
    };
    EXPECT_FALSE(input.padConnected());
    auto first = std::make_unique<boleia::testing::VirtualPad>();
    step();
    ASSERT_TRUE(input.padConnected());

    first->set(PadButton::A, true);
    first->set(PadAxis::LeftX, -1.f);
    first->set(PadAxis::LeftY, 0.5f);
    first->set(PadAxis::RightTrigger, 1.f);
    step();
    EXPECT_TRUE(input.keyPressed(a));
    EXPECT_FALSE(input.keyHeld("A")) << "the pad's A is not the keyboard's";
    // SDL reports an axis as a 16-bit integer, so a value such as 0.5 comes back rounded and is
    // compared with a tolerance.
    EXPECT_NEAR(input.padAxis(PadAxis::LeftX), -1.f, 1e-3f);
    EXPECT_NEAR(input.padAxis(PadAxis::LeftY), 0.5f, 1e-3f);
    EXPECT_NEAR(input.padAxis(PadAxis::RightTrigger), 1.f, 1e-3f);
    EXPECT_NEAR(input.padAxis(PadAxis::LeftTrigger), 0.f, 1e-3f) << "a trigger let go";
    first->set(PadButton::A, false);
    step();
    EXPECT_TRUE(input.keyReleased(a));

    // B stays down, and the right trigger stays at 1, until this pad is unplugged below. That
    // shows that both are let go without a release from the pad.
    first->set(PadButton::B, true);
    step();
    ASSERT_TRUE(input.keyHeld(engine::Input::pad(PadButton::B)));
    auto second = std::make_unique<boleia::testing::VirtualPad>();
    step();
    second->set(PadButton::Y, true);
    step();
    EXPECT_FALSE(input.keyHeld(engine::Input::pad(PadButton::Y))) << "one controller at a time";

    // Destroying the pad object is what unplugs it.
    first.reset();
    step();
    EXPECT_FALSE(input.keyHeld(engine::Input::pad(PadButton::B))) << "unplugged while held";
    EXPECT_EQ(input.padAxis(PadAxis::RightTrigger), 0.f);
    EXPECT_TRUE(input.padConnected()) << "the second one took over";
    // Y was pressed while this pad was being ignored. It is let go here and X is pressed afresh,
    // so the check rests on input made after the takeover.
    second->set(PadButton::Y, false);
    second->set(PadButton::X, true);
    step();
    EXPECT_TRUE(input.keyPressed(engine::Input::pad(PadButton::X)));

    second.reset();
    step();
    EXPECT_FALSE(input.padConnected());
}

}  // namespace
