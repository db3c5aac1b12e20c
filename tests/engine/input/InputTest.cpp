/*
 * Feeds touches, keys and tilt straight into the input module and checks what it reports frame by
 * frame. Presses, moves, lifts and key changes are queued by the calls and show up once the world
 * runs a frame, so the tests alternate between queuing and calling frame(). A touch or key that
 * goes down and up between two frames is spread over two of them, so that game code sees both
 * ends. Acceleration is the exception, as it reads back at once.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr float kFrame = 1.f / 60.f;

struct InputTest : ::testing::Test {
    engine::World world;
    // Refers to the module that the world holds, so the world has to be declared first.
    engine::Input& input = world.module<engine::Input>();

    void frame() { world.frame(kFrame); }
    // Fetches the touch afresh at each check, so no reference is kept across a frame. The count is
    // checked with EXPECT because gtest's ASSERT macros work just in functions that return void.
    const engine::Touch& only() {
        EXPECT_EQ(input.touchCount(), 1);
        return input.touches().at(0);
    }
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesWithItsMovementSinceTheLastFrame) {
    input.press(3, {100.f, 200.f});
    frame();
    EXPECT_EQ(only().fingerId, 3);
    EXPECT_EQ(only().phase, TouchPhase::Began);
    EXPECT_EQ(only().position, Vec2(100.f, 200.f));
    EXPECT_EQ(only().deltaPosition, Vec2(0.f));

    input.move(3, {110.f, 200.f});
    // Two moves in one frame count as one movement, measured from the position the last frame
    // showed: 130 - 100 = 30 and 190 - 200 = -10.
    input.move(3, {130.f, 190.f});
    frame();
    EXPECT_EQ(only().phase, TouchPhase::Moved);
    EXPECT_EQ(only().position, Vec2(130.f, 190.f));
    EXPECT_EQ(only().deltaPosition, Vec2(30.f, -10.f));

    frame();
    EXPECT_EQ(only().phase, TouchPhase::Stationary);
    EXPECT_EQ(only().deltaPosition, Vec2(0.f));

    // The lift carries a position of its own, and the movement up to it still counts: 135 - 130 =
    // 5.
    input.lift(3, {135.f, 190.f});
    frame();
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_EQ(only().deltaPosition, Vec2(5.f, 0.f));

    // An ended touch stays in the list for the one frame that reports it and is gone in the next.
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, ATapBetweenTwoFramesStillShowsItsPressAndItsLift) {
    input.press(0, {10.f, 10.f});
    input.move(0, {20.f, 10.f});
    // All three events wait for the same frame. That frame shows the press alone, at its own
    // position; the move and the lift are held over to the next, where they add up to 25 - 10 =
    // 15.
    input.lift(0, {25.f, 10.f});
    frame();
    EXPECT_EQ(only().phase, TouchPhase::Began);
    EXPECT_EQ(only().position, Vec2(10.f, 10.f));
    frame();
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_EQ(only().position, Vec2(25.f, 10.f));
    EXPECT_EQ(only().deltaPosition, Vec2(15.f, 0.f));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, FingersAreTrackedApartAndAStrayMoveOrLiftIsIgnored) {
    // Neither finger 7 nor finger 8 was pressed, so these two must leave no touch behind and the
    // count below stays at 2.
    input.move(7, {1.f, 1.f});
    input.lift(8, {1.f, 1.f});
    input.press(0, {10.f, 10.f});
    input.press(1, {50.f, 50.f});
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    input.move(1, {60.f, 50.f});
    frame();
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(7), nullptr);
}

TEST_F(InputTest, KeysAreHeldPressedAndReleasedByTheirSdlNames) {
    ASSERT_TRUE(input.setKey("Space", true));
    frame();
    EXPECT_TRUE(input.keyHeld("Space"));
    EXPECT_TRUE(input.keyPressed("space"));
    EXPECT_FALSE(input.keyReleased("Space"));
    // With no new event the key stays held, but its press was reported for one frame and is over.
    frame();
    EXPECT_TRUE(input.keyHeld("Space"));
    EXPECT_FALSE(input.keyPressed("Space"));
    input.setKey("space", false);
    frame();
    EXPECT_FALSE(input.keyHeld("Space"));
    EXPECT_TRUE(input.keyReleased("Space"));
    frame();
    EXPECT_FALSE(input.keyReleased("Space"));
}

TEST_F(InputTest, AKeyTappedBetweenFramesIsPressedOneFrameAndReleasedTheNext) {
    input.setKey("W", true);
    // The release is held back a frame, as with a quick tap of a finger. Otherwise the key would
    // be up again before game code could see it held.
    input.setKey("W", false);
    frame();
    EXPECT_TRUE(input.keyPressed("w"));
    EXPECT_TRUE(input.keyHeld("W"));
    frame();
    EXPECT_TRUE(input.keyReleased("W"));
    EXPECT_FALSE(input.keyHeld("W"));
}

TEST_F(InputTest, KeyNamesAreSdlsInAnyCaseAndAnUnknownNameIsRefused) {
    input.setKey("left", true);
    input.setKey("ESCAPE", true);
    frame();
    EXPECT_TRUE(input.keyHeld("Left"));
    EXPECT_TRUE(input.keyHeld("Escape"));
    // The return value is how a caller learns that a name is unknown; asking about such a name
    // reads as not held.
    EXPECT_FALSE(input.setKey("Brake", true));
    EXPECT_FALSE(input.keyHeld("Brake"));
}

TEST_F(InputTest, AKeyLookedUpOnceReadsAsItsName) {
    // Looking a key up needs no Input object. An unknown name still gives a key that can be asked
    // about, and it reads as not held.
    const engine::Input::Key left = engine::Input::key("Left"), brake = engine::Input::key("Brake");
    input.setKey("LEFT", true);
    frame();
    EXPECT_TRUE(input.keyHeld(left));
    EXPECT_TRUE(input.keyPressed(left));
    EXPECT_FALSE(input.keyHeld(engine::Input::key("Right")));
    EXPECT_FALSE(input.keyHeld(brake));
    input.setKey("Left", false);
    frame();
    EXPECT_TRUE(input.keyReleased(left));
    EXPECT_FALSE(input.keyHeld(left));
}

TEST_F(InputTest, TheDeviceRestsFlatUntilATiltArrives) {
    EXPECT_EQ(input.acceleration(), engine::Vec3(0.f, 0.f, -1.f));
    // Read back with no frame in between, unlike touches and keys.
    input.setAcceleration({0.6f, 0.f, -0.8f});
    EXPECT_FLOAT_EQ(input.acceleration().x, 0.6f);
}

}  // namespace
