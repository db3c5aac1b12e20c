/*
 * Checks the easing curves on their own, then tweens played by a Tweener while a World is stepped
 * in frames of 1/16 s. Each tween writes to a transform or through a setter lambda, and the tests
 * read the value back after a counted number of frames. They also cover what ends a tween early:
 * its object being destroyed, or the tweener's own object being deactivated.
 */
#include <gtest/gtest.h>

#include "engine/animation/Tweener.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

namespace {

using engine::Easing;
using engine::Tween;
using engine::Vec3;

constexpr float kFrame = 1.f / 16.f;

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndBendsAsNamed) {
    struct Case {
        Easing easing;
        float half;
    };
    // The value at half time shows the bend: In lags behind the straight line at 0.25, Out is
    // ahead at 0.75, and InOut crosses it at 0.5.
    for (const Case& c : {Case{Easing::Linear, 0.5f}, Case{Easing::In, 0.25f}, Case{Easing::Out, 0.75f},
                          Case{Easing::InOut, 0.5f}}) {
        EXPECT_FLOAT_EQ(engine::ease(c.easing, 0.f), 0.f);
        EXPECT_FLOAT_EQ(engine::ease(c.easing, 0.5f), c.half);
        EXPECT_FLOAT_EQ(engine::ease(c.easing, 1.f), 1.f);
        EXPECT_FLOAT_EQ(engine::ease(c.easing, 1.5f), 1.f);  // past the end holds the end
        float previous = 0.f;
        // Sampling in steps of 0.05 checks that a curve never turns back between its ends.
        for (float t = 0.05f; t <= 1.f; t += 0.05f) {
            EXPECT_GE(engine::ease(c.easing, t), previous);
            previous = engine::ease(c.easing, t);
        }
    }
}

struct TweenerTest : ::testing::Test {
    engine::World world;
    engine::GameObject& object = world.createObject("Aviso");
    engine::Tweener& tweener = object.addComponent<engine::Tweener>();

    void run(float seconds) {
        for (float t = 0.f; t < seconds - 1e-6f; t += kFrame) world.frame(kFrame);
    }
};

TEST_F(TweenerTest, ATweenReachesItsTargetOnTimeAndSaysSoOnce) {
    int done = 0;
    tweener.play(Tween::localPosition(object, {0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 1.f, Easing::InOut),
                 engine::TimeMode::Scaled, [&] { ++done; });
    run(0.5f);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 5.f);
    // Seven more frames make fifteen of sixteen, 0.9375 s: close to the target, but neither there
    // nor reported as done.
    run(0.4375f);
    EXPECT_LT(object.transform().localPosition().x, 10.f);
    EXPECT_EQ(done, 0);
    run(kFrame);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 10.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tweener.isPlaying());
    run(1.f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenerTest, RotationScaleAndColourTweensMeetHalfway) {
    engine::Color tint;
    tweener.play(Tween::localRotation(object, engine::kIdentity, engine::euler(0.f, 90.f, 0.f), 1.f));
    tweener.play(Tween::localScale(object, Vec3(1.f), Vec3(3.f), 1.f));
    tweener.play(Tween::color([&](const engine::Color& c) { tint = c; }, engine::Color::black(),
                              engine::Color::white(), 1.f));
    run(0.5f);
    EXPECT_NEAR(engine::angle(object.transform().localRotation(), engine::euler(0.f, 45.f, 0.f)), 0.f, 0.01f);
    EXPECT_FLOAT_EQ(object.transform().localScale().y, 2.f);
    EXPECT_FLOAT_EQ(tint.g, 0.5f);
    EXPECT_FLOAT_EQ(tint.a, 1.f);
}

TEST_F(TweenerTest, ADelayedTweenLeavesTheValueAloneUntilItStarts) {
    // Differs from both ends of the fade, so a tween that wrote its first value during the delay
    // would show.
    float alpha = 0.3f;
    Tween fade = Tween::alpha([&](float a) { alpha = a; }, 1.f, 0.f, 0.5f);
    fade.delay = 1.f;
    tweener.play(fade);
    run(0.9375f);
    EXPECT_FLOAT_EQ(alpha, 0.3f);
    // Five frames bring the total to 1.25 s, which is 0.25 s into a fade of 0.5 s, hence 0.5.
    run(0.3125f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(TweenerTest, ScaledTweensWaitForTimeUnscaledOnesDoNot) {
    float scaled = 0.f, unscaled = 0.f;
    world.time().setTimeScale(0.f);
    tweener.play(Tween::alpha([&](float a) { scaled = a; }, 0.f, 1.f, 1.f), engine::TimeMode::Scaled);
    tweener.play(Tween::alpha([&](float a) { unscaled = a; }, 0.f, 1.f, 1.f), engine::TimeMode::Unscaled);
    run(1.f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
}

TEST_F(TweenerTest, ATweenOfAnObjectThatIsGoneDoesNothing) {
    auto& other = world.createObject("Outro");
    tweener.play(Tween::localPosition(other, Vec3(0.f), Vec3(1.f), 1.f));
    world.destroy(other);
    run(1.f);  // would touch a freed transform
    EXPECT_FALSE(tweener.isPlaying());
}

TEST_F(TweenerTest, DeactivatingDropsTweensWhereTheyAre) {
    int done = 0;
    tweener.play(Tween::localPosition(object, Vec3(0.f), Vec3(8.f), 1.f), engine::TimeMode::Scaled,
                 [&] { ++done; });
    run(0.5f);
    // Dropped at half way, x stays at 4 of 8. Reactivating does not resume the tween, and its done
    // callback is not called.
    object.setActive(false);
    object.setActive(true);
    run(1.f);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 4.f);
    EXPECT_EQ(done, 0);
}

}  // namespace
