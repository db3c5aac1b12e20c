/*
 * Steps a World frame by frame and checks which state an Animator is in, what its tweens have
 * written and which end events have run. The base fixture supplies a world, one object and its
 * animator; SlidingPanel and FadeScreen build a small state machine on top of it in their
 * constructors. A test sets a bool or trigger, or calls play(), and then runs frames. Expected
 * values rest on exact frame counts, so an extra or missing frame in a helper shifts them.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using engine::Animator;
using engine::Tween;
using engine::Vec3;

constexpr float kFrame = 1.f / 16.f;  // adds up exactly

struct AnimatorTest : ::testing::Test {
    engine::World world;
    engine::GameObject& panel = world.createObject("Painel");
    Animator& animator = panel.addComponent<Animator>();

    void run(float seconds, float frame = kFrame) {
        // The slack stops rounding in t from adding a frame: run(0.25f) makes 4 frames of 1/16 s,
        // at t = 0, 0.0625, 0.125 and 0.1875.
        for (float t = 0.f; t < seconds - 1e-6f; t += frame) world.frame(frame);
    }
};

// A panel that slides open and closed on the bool "Aberto", telling its owner when each
// slide has ended.
struct SlidingPanel : AnimatorTest {
    const Vec3 closed{0.f, -300.f, 0.f}, open{0.f, 0.f, 0.f};
    int opened = 0, closedEvents = 0;

    SlidingPanel() {
        animator.addBool("Aberto");
        // Equal ends and no duration make this a fixed pose: being in the state puts the panel at
        // -300.
        animator.addState("Fechado").tween(Tween::localPosition(panel, closed, closed, 0.f));
        // The state's length is what its atEnd() transition waits for; it equals the tween's, so
        // the slide is complete when the state ends.
        animator.addState("Abrindo", 0.5f)
            .tween(Tween::localPosition(panel, closed, open, 0.5f))
            .onEnd([this] { ++opened; });
        // With no tween of its own, this state leaves the panel at 0, where the opening slide put
        // it.
        animator.addState("Aberto");
        animator.addState("Fechando", 0.5f)
            .tween(Tween::localPosition(panel, open, closed, 0.5f))
            .onEnd([this] { ++closedEvents; });
        animator.addTransition("Fechado", "Abrindo").whenBool("Aberto", true);
        animator.addTransition("Abrindo", "Aberto").atEnd();
        animator.addTransition("Aberto", "Fechando").whenBool("Aberto", false);
        animator.addTransition("Fechando", "Fechado").atEnd();
        world.frame(kFrame);
    }
    float y() const { return panel.transform().localPosition().y; }
};

TEST_F(SlidingPanel, OpensAndClosesOnItsBoolWithAnEventAtEachEnd) {
    EXPECT_EQ(animator.currentState(), "Fechado");
    EXPECT_FLOAT_EQ(y(), -300.f);

    animator.setBool("Aberto", true);
    world.frame(kFrame);  // taken after the frame's updates, the slide starts next frame
    EXPECT_EQ(animator.currentState(), "Abrindo");
    run(0.25f);
    EXPECT_FLOAT_EQ(y(), -150.f);
    EXPECT_EQ(opened, 0);
    run(0.25f);
    EXPECT_EQ(animator.currentState(), "Aberto");
    EXPECT_FLOAT_EQ(y(), 0.f);
    EXPECT_EQ(opened, 1);

    animator.setBool("Aberto", false);
    // Sixteen frames: one takes the transition, eight slide, and the rest stay in "Fechado"
    // because the bool is still false.
    run(1.f);
    EXPECT_EQ(animator.currentState(), "Fechado");
    EXPECT_FLOAT_EQ(y(), -300.f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(SlidingPanel, ASlideIsNotCutShortByTheBoolChangingBack) {
    animator.setBool("Aberto", true);
    run(0.25f);
    animator.setBool("Aberto", false);
    run(0.125f);
    EXPECT_EQ(animator.currentState(), "Abrindo");
    EXPECT_EQ(opened, 0);
    // The slide was 0.3125 s in. Of these eight frames three complete the opening, and the rest
    // are too few for the 0.5 s of closing.
    run(0.5f);
    EXPECT_EQ(opened, 1);  // it finished opening, then went on to close
    EXPECT_EQ(animator.currentState(), "Fechando");
}

// A full-screen fade that stays opaque until told to fade out.
struct FadeScreen : AnimatorTest {
    float alpha = -1.f;
    FadeScreen() {
        auto setAlpha = [this](float a) { alpha = a; };
        animator.addTrigger("FadeOut");
        animator.addState("Opaco").tween(Tween::alpha(setAlpha, 1.f, 1.f, 0.f));
        animator.addState("FadeOut", 1.f).tween(Tween::alpha(setAlpha, 1.f, 0.f, 1.f));
        animator.addState("Transparente");
        animator.addTransition("Opaco", "FadeOut").whenTrigger("FadeOut");
        animator.addTransition("FadeOut", "Transparente").atEnd();
    }
};

TEST_F(FadeScreen, ATriggerStartsTheFadeOnceAndIsUsedUp) {
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(alpha, 1.f);
    animator.setTrigger("FadeOut");
    world.frame(kFrame);
    EXPECT_EQ(animator.currentState(), "FadeOut");
    run(0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    run(0.5f);
    EXPECT_EQ(animator.currentState(), "Transparente");
    EXPECT_FLOAT_EQ(alpha, 0.f);

    // Used up: going back to the start does not fade again by itself.
    animator.play("Opaco");
    run(1.f);
    EXPECT_EQ(animator.currentState(), "Opaco");
}

// Starts the fade from its update, as a game component would.
struct StartsFade : engine::Component {
    Animator* animator = nullptr;
    double startedAt = -1.0;
    void update() override {
        // Without this return startedAt would move on with every update, and the test would
        // measure from the wrong moment.
        if (startedAt >= 0.0) return;
        animator->play("FadeOut");
        startedAt = world().time().time();
    }
};

TEST_F(FadeScreen, AStateEnteredDuringAFrameLastsItsWholeTime) {
    world.frame(kFrame);
    panel.addComponent<StartsFade>().animator = &animator;
    const auto& starter = *panel.getComponent<StartsFade>();
    while (animator.currentState() != "Transparente" && world.time().time() < 5.0) world.frame(kFrame);
    // If the step of the frame in which play() was called counted towards the state, the fade
    // would end a frame early, after 0.9375 s. The 5 s bound lets a stuck machine fail here
    // instead of looping for ever.
    EXPECT_DOUBLE_EQ(world.time().time() - starter.startedAt, 1.0);
}

TEST_F(FadeScreen, ATriggerNoTransitionUsesWaitsUntilOneDoes) {
    animator.play("Transparente");
    // Nothing leads out of "Transparente", so the trigger stays set for the whole second; from
    // "Opaco" a single frame then spends it.
    animator.setTrigger("FadeOut");
    run(1.f);
    EXPECT_EQ(animator.currentState(), "Transparente");
    animator.play("Opaco");
    world.frame(kFrame);
    EXPECT_EQ(animator.currentState(), "FadeOut");
}

TEST_F(FadeScreen, ShownAgainItStartsOverOpaqueWithItsTriggerCleared) {
    world.frame(kFrame);
    animator.setTrigger("FadeOut");
    run(1.5f);
    ASSERT_EQ(animator.currentState(), "Transparente");
    animator.setTrigger("FadeOut");  // pending when the screen is hidden
    panel.setActive(false);
    panel.setActive(true);
    // Checked before another frame runs: reactivation itself resets the machine and applies the
    // first state's tween.
    EXPECT_EQ(animator.currentState(), "Opaco");
    EXPECT_FLOAT_EQ(alpha, 1.f);
    run(1.f);
    EXPECT_EQ(animator.currentState(), "Opaco");
}

TEST_F(FadeScreen, ScaledFadesStopWithTimeUnscaledOnesRunOn) {
    world.frame(kFrame);
    world.time().setTimeScale(0.f);
    animator.setTrigger("FadeOut");
    // At time scale 0 the transition is still taken, but the state's clock stands still, so alpha
    // holds the fade's first value.
    run(2.f);
    EXPECT_EQ(animator.currentState(), "FadeOut");
    EXPECT_FLOAT_EQ(alpha, 1.f);

    animator.setTimeMode(engine::TimeMode::Unscaled);
    run(1.f);
    EXPECT_EQ(animator.currentState(), "Transparente");
    EXPECT_FLOAT_EQ(alpha, 0.f);
}

TEST_F(AnimatorTest, ALoopingStateKeepsItsBeatAcrossFrameBoundaries) {
    int steps = 0;
    animator.addState("Andar", 0.5f).onEnd([&] { ++steps; });
    animator.addTransition("Andar", "Andar").atEnd();
    // Frames of 3/16 s do not divide the half-second cycle; the overrun carries over.
    run(3.f, 3.f / 16.f);
    // Sixteen frames make 3 s, six cycles. The first end falls in the third frame, at 0.5625 s, so
    // the next cycle begins at 0.0625 s. Starting from 0 each time would need three frames a cycle
    // and give five steps.
    EXPECT_EQ(steps, 6);
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.f);
}

TEST_F(AnimatorTest, ALongFrameRunsEveryEndItPassed) {
    std::vector<std::string> ends;
    animator.addState("A", 0.1f).onEnd([&] { ends.push_back("A"); });
    animator.addState("B", 0.1f).onEnd([&] { ends.push_back("B"); });
    animator.addState("C");
    animator.addTransition("A", "B").atEnd();
    animator.addTransition("B", "C").atEnd();
    world.frame(kFrame);
    // With the frame before, this reaches 0.3125 s, past A's end at 0.1 s and B's at 0.2 s, so
    // both events run inside one frame.
    world.frame(0.25f);
    EXPECT_EQ(ends, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(animator.currentState(), "C");
}

TEST_F(AnimatorTest, AnEndEventMayMoveTheMachineOnItself) {
    // A play() made in the end event wins over the state's own atEnd() transition, which would
    // lead to "Outro".
    animator.addState("Mostra", 0.25f).onEnd([&] { animator.play("Esconde"); });
    animator.addState("Esconde");
    animator.addState("Outro");
    animator.addTransition("Mostra", "Outro").atEnd();
    world.frame(kFrame);
    run(0.5f);
    EXPECT_EQ(animator.currentState(), "Esconde");
}

TEST_F(AnimatorTest, AuthoringMistakesAreLoggedWithTheObjectAndNeverFire) {
    engine::LogCapture log;
    animator.addBool("Aberto");
    animator.addState("Fechado");
    animator.addState("Aberto");
    // Five mistakes follow: an unknown target state, a trigger asked for by a bool's name, an end
    // awaited from a state without a length, then an unknown bool and an unknown state.
    animator.addTransition("Fechado", "Aberta").whenBool("Aberto", true);
    animator.addTransition("Fechado", "Aberto").whenTrigger("Aberto");
    animator.addTransition("Fechado", "Aberto").atEnd();
    animator.setBool("Abrir", true);
    animator.play("Nenhum");
    EXPECT_EQ(log.lines().size(), 5u);
    for (const auto& line : log.lines()) EXPECT_NE(line.text.find("Painel"), std::string::npos) << line.text;
    EXPECT_TRUE(log.contains("no state \"Aberta\""));
    EXPECT_TRUE(log.contains("no trigger \"Aberto\""));
    EXPECT_TRUE(log.contains("\"Fechado\" has no end"));
    EXPECT_TRUE(log.contains("no bool \"Abrir\""));
    EXPECT_TRUE(log.contains("no state \"Nenhum\""));

    // Meets the first transition's condition, yet the machine stays put, as that transition has no
    // state to go to.
    animator.setBool("Aberto", true);
    run(1.f);
    EXPECT_EQ(animator.currentState(), "Fechado");
}

}  // namespace
