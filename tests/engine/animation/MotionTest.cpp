#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Vec3;

constexpr float kFrame = 1.f / 50.f;

// One swinging joint, "Perna": idle holds it at 0, the walk (1 s) and the run (0.5 s)
// swing it between -20 and 20 degrees and 0 and 60, each with a step at a quarter and
// three quarters of its cycle.
struct Walker : ::testing::Test {
    engine::World world;
    engine::GameObject& body = world.createObject("Corpo");
    engine::GameObject& leg = world.createObject("Perna", &body.transform());
    Animator& animator = body.addComponent<Animator>();
    int steps = 0;

    static std::shared_ptr<AnimationClip> swing(const char* name, float length, float from, float to) {
        auto clip = std::make_shared<AnimationClip>(name, length, true);
        clip->rotation("Perna", {{0.f, {from, 0.f, 0.f}}, {length / 2.f, {to, 0.f, 0.f}}});
        clip->event(length / 4.f, "Passo").event(length * 3.f / 4.f, "Passo");
        return clip;
    }
    Walker() {
        animator.addFloat("Speed");
        animator.addBool("Sentado");
        animator.addState("Andar").blend("Speed", {{0.f, swing("Parado", 1.f, 0.f, 0.f)},
                                                   {2.f, swing("Andando", 1.f, -20.f, 20.f)},
                                                   {5.f, swing("Correndo", 0.5f, 0.f, 60.f)}});
        auto sit = std::make_shared<AnimationClip>("Sentado", 1.f, true);
        sit->rotation("Perna", {{0.f, {90.f, 0.f, 0.f}}});
        animator.addState("Sentado").motion(sit);
        animator.addTransition("Andar", "Sentado").whenBool("Sentado", true).fade(0.5f);
        animator.addEventListener([this](const engine::AnimationEvent& e) { steps += e.name == "Passo"; });
        world.frame(kFrame);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.frame(kFrame);
    }
    float angle() const { return engine::angle(leg.transform().localRotation(), engine::kIdentity); }
};

TEST_F(Walker, BetweenTwoSpeedsThePoseIsTheBlendOfTheirClipsAtOnePhase) {
    animator.setFloat("Speed", 3.5f);  // halfway from the walk to the run: a cycle of 0.75 s
    run(0.4f);
    EXPECT_NEAR(animator.motionPhase(), 0.4f / 0.75f, 0.03f);
    // At a phase p the walk is at -20 + 40 s(2p) and the run at 60 s(2p) (eased, s(x) = 3x² - 2x³).
    const float p = animator.motionPhase() * 2.f;
    const float eased = p * p * (3.f - 2.f * p);
    const float walk = -20.f + 40.f * eased, run60 = 60.f * eased;
    EXPECT_NEAR(angle(), std::abs((walk + run60) / 2.f), 1.f);
}

TEST_F(Walker, EachStepRaisesOneEventWhateverTheBlend) {
    // Per second: two steps a walking cycle, of 1 s, 0.833 s and 0.5 s.
    for (const auto [speed, perSecond] : {std::pair{2.f, 2.f}, {3.f, 2.4f}, {3.5f, 2.f / 0.75f}, {5.f, 4.f}}) {
        animator.setFloat("Speed", speed);
        run(1.f);  // settle into the pace
        steps = 0;
        run(6.f);
        EXPECT_NEAR(steps, 6.f * perSecond, 1.01f) << "at " << speed << " m/s";
    }
}

TEST_F(Walker, AFadeCarriesThePoseOverToTheNextState) {
    animator.setFloat("Speed", 0.f);
    run(0.2f);
    animator.setBool("Sentado", true);
    run(0.26f);  // entered on the first of these frames, then half the fade
    EXPECT_TRUE(animator.isInState("Sentado"));
    EXPECT_NEAR(angle(), 45.f, 5.f);
    run(0.5f);
    EXPECT_NEAR(angle(), 90.f, 0.1f);
}

// An arm of two bones: the IK pass pins its hand while it is told to, and the
// animation has it again the frame after.
TEST(AnimatorIk, ALimbReachesItsGoalOnlyInTheFramesItIsGiven) {
    engine::World world;
    engine::GameObject& body = world.createObject("Corpo");
    engine::GameObject& arm = world.createObject("Braco", &body.transform());
    engine::GameObject& forearm = world.createObject("Antebraco", &arm.transform());
    engine::GameObject& hand = world.createObject("Mao", &forearm.transform());
    arm.transform().setLocalPosition({0.2f, 1.4f, 0.f});
    forearm.transform().setLocalPosition({0.f, -0.3f, 0.f});
    hand.transform().setLocalPosition({0.f, -0.3f, 0.f});
    auto& animator = body.addComponent<Animator>();
    auto hang = std::make_shared<AnimationClip>("Parado", 1.f, true);
    hang->rotation("Braco", {{0.f, {0.f, 0.f, 0.f}}});
    animator.addState("Parado").motion(hang);
    animator.setLimb(engine::IkGoal::RightHand, arm, forearm, hand, {0.f, 0.f, -1.f});
    bool pin = true;
    const Vec3 handle{0.5f, 1.3f, 0.3f};
    animator.addIkPass([&] {
        if (pin) animator.setIkPosition(engine::IkGoal::RightHand, handle, 1.f);
    });
    world.frame(kFrame);
    EXPECT_LT(glm::length(hand.transform().position() - handle), 1e-3f);
    EXPECT_LT(glm::length(animator.animatedPosition(engine::IkGoal::RightHand) - Vec3(0.2f, 0.8f, 0.f)), 1e-4f)
        << "where the animation alone had it";
    pin = false;
    world.frame(kFrame);
    EXPECT_LT(glm::length(hand.transform().position() - Vec3(0.2f, 0.8f, 0.f)), 1e-4f);
}

}  // namespace
