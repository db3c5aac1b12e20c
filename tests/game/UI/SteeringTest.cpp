/*
 * Checks the touch wheel, tilt, arrow buttons and pedals by feeding input into a running HUD and
 * reading the truck's ComandosMoveX and ComandosMoveY. The Wheel helpers and floorPedal pair each
 * input call with a frame, since it is the frame that carries a press, move or lift through the UI
 * to the truck. The control key given to HudScene picks the steering scheme. The last test builds
 * one slider and a SliderAcel by hand, with the listeners between them in view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Scalar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/UI/Inputs/SliderAcel.h"
#include "game/UI/Inputs/SteeringWheel.h"
#include "tests/game/UI/HudScene.h"

namespace {

using boleia::testing::HudScene;
using engine::Vec2;

constexpr float kRadians = 0.01745329f;

// The steering-wheel scheme, with the wheel centred at (350, 300) on the screen.
struct Wheel {
    // Must stay above wheel, whose initialiser looks the component up in this scene.
    HudScene scene{{{{"control", 0}}}};
    game::SteeringWheel& wheel = *scene.object("SteeringWheel").getComponent<game::SteeringWheel>();
    const Vec2 centre{350.f, 300.f};

    Wheel() { scene.frames(3); }
    // A point `radius` pixels from the centre, `degrees` clockwise from twelve o'clock.
    Vec2 at(float degrees, float radius = 100.f) const {
        // Sine on x and cosine on y put 0 degrees at the top and make angles grow clockwise:
        // at(90) is 100 pixels to the right of the centre.
        return centre + radius * Vec2(std::sin(degrees * kRadians), std::cos(degrees * kRadians));
    }
    void press(Vec2 p) { scene.input.press(0, p), scene.frame(); }
    void move(Vec2 p) { scene.input.move(0, p), scene.frame(); }
    void lift(Vec2 p) { scene.input.lift(0, p), scene.frame(); }
};

TEST(SteeringWheelTest, ThePressTakesTheWheelCentreFromItsRectangle) {
    Wheel w;
    w.press(w.at(0.f));
    EXPECT_TRUE(w.wheel.wheelBeingHeld);
    EXPECT_NEAR(glm::distance(w.wheel.centerPoint, w.centre), 0.f, 1e-3f);
    EXPECT_NEAR(w.wheel.wheelPrevAngle, 0.f, 1e-3f);
}

TEST(SteeringWheelTest, WithinTwentyPixelsOfTheCentreTheWheelHoldsThenTurnsFromTheLastPointInside) {
    Wheel w;
    w.press(w.centre);
    w.move(w.centre + Vec2(15.f, 0.f));  // three o'clock, inside the dead circle
    // Also inside the circle, 19 pixels straight down: the wheel stays at 0, but the angle the
    // next move is measured from becomes 180.
    w.move(w.centre + Vec2(0.f, -19.f));
    EXPECT_EQ(w.wheel.Angle(), 0.f);
    w.move(w.centre + Vec2(50.f, -50.f));  // out at half past four: 135 from the last 180
    EXPECT_NEAR(w.wheel.Angle(), -45.f, 1e-3f) << "from six o'clock back to half past four is anticlockwise";
}

TEST(SteeringWheelTest, CirclingClockwiseStopsAtFullLockAndOneTurnBackLeavesItAtOnce) {
    Wheel w;
    w.press(w.at(0.f));
    float degrees = 0.f;
    while (degrees < 810.f) w.move(w.at(degrees += 25.f));  // two turns and a quarter
    EXPECT_EQ(w.wheel.Angle(), 200.f);
    EXPECT_EQ(w.wheel.Value(), 1.f);
    EXPECT_EQ(w.scene.truck().ComandosMoveX, 1.f);
    w.move(w.at(degrees - 25.f));
    EXPECT_NEAR(w.wheel.Angle(), 175.f, 1e-3f);
    EXPECT_NEAR(w.scene.truck().ComandosMoveX, 175.f / 200.f, 1e-5f);
}

TEST(SteeringWheelTest, AnticlockwiseBelowTheCentreTurnsLeftToo) {
    Wheel w;
    // Left of the centre the plain angle from twelve o'clock grows here from 110 to 150, although
    // the turn is 40 degrees anticlockwise; the sign has to come from the side.
    w.press(w.at(250.f));
    w.move(w.at(210.f));  // on the left half, down towards six o'clock
    EXPECT_NEAR(w.wheel.Angle(), -40.f, 1e-3f);
}

TEST(SteeringWheelTest, AReleasedWheelRunsBackToTheCentreAtItsReleaseSpeed) {
    Wheel w;
    w.press(w.at(0.f));
    w.move(w.at(60.f));
    w.lift(w.at(100.f));  // the lift is a last drag step, then the wheel is let go
    EXPECT_FALSE(w.wheel.wheelBeingHeld);
    // The lift drags the wheel to 100, then the same frame already runs it back at 350 degrees a
    // second: 350 / 60 is about 5.83, leaving 94.17.
    EXPECT_NEAR(w.wheel.Angle(), 100.f - 350.f / 60.f, 1e-3f);
    // Set back to a round 100 so that frames of 0.1 s take 35 each: 65, 30, then 0 because the
    // wheel stops at the centre instead of reaching -5.
    w.wheel.wheelAngle = 100.f;
    for (const float expected : {65.f, 30.f, 0.f}) {
        w.scene.frame(0.1f);
        EXPECT_NEAR(w.wheel.Angle(), expected, 1e-3f);
        EXPECT_NEAR(w.scene.truck().ComandosMoveX, expected / 200.f, 1e-5f);
        EXPECT_NEAR(engine::deltaAngle(w.wheel.transform().localEulerAngles().z, -expected), 0.f, 1e-2f)
            << "a clockwise wheel shows turned clockwise";
    }
}

TEST(TiltTest, HalfAGOnTheDevicesXAxisIsFullLock) {
    HudScene scene({{{"control", 2}}});
    scene.frames(3);
    // Steering is g / 0.5 held within -1 and 1: 0.25 gives 0.5, while 0.6 would give 1.2 and stops
    // at 1.
    for (const auto& [g, steer] : std::vector<std::pair<float, float>>{
             {0.f, 0.f}, {0.25f, 0.5f}, {0.6f, 1.f}, {-0.3f, -0.6f}, {-2.f, -1.f}}) {
        scene.input.setAcceleration({g, 0.f, -1.f});
        scene.frame(0.05f);  // at least one physics step
        EXPECT_NEAR(scene.truck().ComandosMoveX, steer, 1e-5f) << g << " g";
    }
}

TEST(ArrowButtonsTest, EachButtonSteersWhileHeldAndLetsGoOnLift) {
    HudScene scene;
    scene.frames(3);
    scene.press("Esquerda");
    EXPECT_EQ(scene.truck().ComandosMoveX, -1.f);
    scene.lift("Esquerda");
    EXPECT_EQ(scene.truck().ComandosMoveX, 0.f);
    scene.press("Direita");
    EXPECT_EQ(scene.truck().ComandosMoveX, 1.f);
}

// Holds the HUD's pedal at its top: the finger lands inside and slides past the end.
void floorPedal(HudScene& scene, int finger = 0) {
    const Vec2 top = scene.centre("HUD/CanvasMain/Main/Setas/Acelerador") + Vec2(0.f, 199.f);
    scene.input.press(finger, top);
    scene.frame();
    scene.input.move(finger, top + Vec2(0.f, 100.f));
    scene.frame();
}

TEST(PedalTest, TheHudPedalSpringsBackOnceReleasedAndTheThrottleFollows) {
    HudScene scene;
    scene.frames(3);
    floorPedal(scene);
    scene.frames(10);
    EXPECT_EQ(scene.hud().Acelerador->value(), 1.f) << "held, it stays down";
    EXPECT_EQ(scene.truck().ComandosMoveY, 1.f);
    scene.input.lift(0, Vec2(0.f));
    scene.frame();
    EXPECT_NEAR(scene.hud().Acelerador->value(), 1.f - 8.f / 60.f, 1e-4f);
    EXPECT_NEAR(scene.truck().ComandosMoveY, 1.f - 8.f / 60.f, 1e-4f);
    scene.hud().PararTempo(true);
    const float held = scene.hud().Acelerador->value();
    scene.frames(30);
    EXPECT_EQ(scene.hud().Acelerador->value(), held) << "no time, no spring";
    scene.hud().PararTempo(false);
    scene.run(2.f);
    EXPECT_LT(scene.hud().Acelerador->value(), 1e-5f);
}

TEST(PedalTest, ASliderAcelSpringsItsSliderBackAndKeepsTheLastValue) {
    engine::World world;
    auto& input = world.module<engine::Input>();
    world.module<engine::UiSystem>();
    input.setScreenSize(engine::Canvas::kReferenceSize);
    auto& canvas = world.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& object = world.createObject("Pedal", &canvas.transform());
    // The pedal is centred at (500, 500) and 400 high, so it spans y from 300 to 700: the press at
    // 690 lands on it and the move to 800 goes past its top.
    object.addComponent<engine::RectTransform>().pin(Vec2(0.f), {500.f, 500.f}, {100.f, 400.f});
    object.addComponent<engine::UiImage>();
    auto& slider = object.addComponent<engine::Slider>();
    slider.direction = engine::Slider::Direction::BottomToTop;
    auto& pedal = object.addComponent<game::SliderAcel>();
    pedal.acelerador = &slider;
    // Output follows the slider through this listener, during the spring back as well as the drag.
    slider.onValueChanged.addListener(pedal, [&pedal](float) { pedal.Acelerar(); });
    auto& events = object.addComponent<engine::PointerEvents>();
    events.onDown.addListener(pedal, [&pedal](const engine::PointerEvent&) { pedal.Acelerando(true); });
    events.onUp.addListener(pedal, [&pedal](const engine::PointerEvent&) { pedal.Acelerando(false); });

    input.press(0, {500.f, 690.f});
    world.frame(1.f / 60.f);
    input.move(0, {500.f, 800.f});
    world.frame(1.f / 60.f);
    world.frame(1.f / 60.f);
    EXPECT_TRUE(pedal.acelerando);
    EXPECT_EQ(slider.value(), 1.f);
    EXPECT_EQ(pedal.Output, 1.f);
    input.lift(0, {500.f, 800.f});
    world.frame(1.f / 60.f);
    EXPECT_FALSE(pedal.acelerando);
    EXPECT_NEAR(slider.value(), 0.8667f, 1e-4f);
    EXPECT_NEAR(pedal.Output, 0.8667f, 1e-4f);
}

}  // namespace
