/*
 * Makes a driver's animation clips from keys written in code and sets up the animator that plays
 * them. The walk and the run come from one recipe with different numbers and are blended with the
 * idle clip by speed; jumping, landing and sitting are separate states switched by two flags.
 * Clips name the joints they move, so the skeleton must use the same names. A negative pitch
 * swings a thigh or an arm forward, and the two sides mirror each other by the sign of z.
 */
#include "content/Player/DriverAnimations.h"

#include <memory>
#include <string>

#include "content/Player/DriverModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::Vec3;
using Keys = std::vector<std::pair<float, Vec3>>;

// Pitch keys (degrees about x) at fractions of a cycle of `length` seconds.
Keys pitch(float length, std::initializer_list<std::pair<float, float>> keys) {
    Keys out;
    for (const auto& [at, degrees] : keys) out.push_back({at * length, {degrees, 0.f, 0.f}});
    return out;
}

// Shifts a cycle's keys by half a cycle: the other side's leg or arm.
Keys halfCycle(float length, std::initializer_list<std::pair<float, float>> keys) {
    Keys out;
    for (const auto& [at, degrees] : keys) {
        // The times wrap but the keys keep their order: the knee's fractions 0, 0.12, 0.42 and
        // 0.72 become 0.5, 0.62, 0.92 and 0.22. The clip therefore gets them out of time order,
        // with no key at 0.
        float t = at + 0.5f;
        if (t >= 1.f) t -= 1.f;
        out.push_back({t * length, {degrees, 0.f, 0.f}});
    }
    return out;
}

// Filled by position in animateDriver, so the order of the fields matters. Swings and bends are
// written as positive amounts; gait gives them their signs.
struct Gait {
    float length;
    float thighForward, thighBack;    // degrees at the heel strike and the toe-off
    float kneeLoad, kneeSwing;        // knee bend taking the weight and at mid-swing
    float armSwing, elbow;            // arm swing either way; the elbow's bend
    float lean;                       // the body forward
    float hipLow, hipHigh;            // hips height at the strike and passing, metres
};

// A cycle of two steps: the left heel strikes at 0, the right at a half.
std::shared_ptr<AnimationClip> gait(const char* name, const Gait& g) {
    auto clip = std::make_shared<AnimationClip>(name, g.length, true);
    const float L = g.length;
    // In the walk the left thigh goes from -24 at its strike to 20 half a cycle later. There is no
    // key at the end of the cycle: the way back relies on the loop joining the last key to the
    // first.
    const auto thigh = {std::pair{0.f, -g.thighForward}, {0.5f, g.thighBack}};
    const auto knee = {std::pair{0.f, 4.f}, {0.12f, g.kneeLoad}, {0.42f, 6.f}, {0.72f, g.kneeSwing}};
    const auto ankle = {std::pair{0.f, -12.f}, {0.12f, 0.f}, {0.45f, 18.f}, {0.7f, -5.f}};
    // Opposite in sign to the thigh, so each arm swings back while the leg on its side goes
    // forward.
    const auto arm = {std::pair{0.f, g.armSwing}, {0.5f, -g.armSwing}};
    clip->rotation(joint::CoxaE, pitch(L, thigh)).rotation(joint::CoxaD, halfCycle(L, thigh));
    clip->rotation(joint::JoelhoE, pitch(L, knee)).rotation(joint::JoelhoD, halfCycle(L, knee));
    clip->rotation(joint::PeE, pitch(L, ankle)).rotation(joint::PeD, halfCycle(L, ankle));
    clip->rotation(joint::OmbroE, pitch(L, arm)).rotation(joint::OmbroD, halfCycle(L, arm));
    // Each elbow bends fully while its arm is back and eases to 0.7 of that in front: 80 to 56
    // degrees in the run.
    clip->rotation(joint::CotoveloE, {{0.f, {-g.elbow, 0.f, 0.f}}, {0.5f * L, {-g.elbow * 0.7f, 0.f, 0.f}}});
    clip->rotation(joint::CotoveloD, {{0.f, {-g.elbow * 0.7f, 0.f, 0.f}}, {0.5f * L, {-g.elbow, 0.f, 0.f}}});
    // The hips turn with the forward leg, the chest against them.
    clip->rotation(joint::Quadril, {{0.f, {0.f, -6.f, 0.f}}, {0.5f * L, {0.f, 6.f, 0.f}}});
    // Tronco hangs from Quadril, so its 9 degrees come on top of the hips' -6 and leave the chest
    // turned about 3 the other way.
    clip->rotation(joint::Tronco, {{0.f, {g.lean, 9.f, 0.f}}, {0.5f * L, {g.lean, -9.f, 0.f}}});
    // Two rises per cycle, one for each step. These are heights, not offsets: the walk moves
    // between 0.955 and 0.99.
    clip->position(joint::Quadril, {{0.f, {0.f, g.hipLow, 0.f}},
                                    {0.25f * L, {0.f, g.hipHigh, 0.f}},
                                    {0.5f * L, {0.f, g.hipLow, 0.f}},
                                    {0.75f * L, {0.f, g.hipHigh, 0.f}}});
    // Just after each strike, so the first frame of a walk hears its first step.
    clip->event(0.02f * L, "OnFootstep").event(0.52f * L, "OnFootstep");
    return clip;
}

std::shared_ptr<AnimationClip> idle() {
    // Keys at 0 and at half of the 3.2 s make a slow sway out and back; joints with a single key
    // hold one pose throughout.
    auto clip = std::make_shared<AnimationClip>("Parado", 3.2f, true);
    clip->rotation(joint::Tronco, {{0.f, {0.f, 0.f, 0.f}}, {1.6f, {2.f, 0.f, 0.f}}});
    clip->rotation(joint::Cabeca, {{0.f, {-2.f, 0.f, 0.f}}, {1.6f, {1.f, 4.f, 0.f}}});
    clip->rotation(joint::OmbroE, {{0.f, {2.f, 0.f, -5.f}}, {1.6f, {0.f, 0.f, -7.f}}});
    clip->rotation(joint::OmbroD, {{0.f, {2.f, 0.f, 5.f}}, {1.6f, {0.f, 0.f, 7.f}}});
    clip->rotation(joint::CotoveloE, {{0.f, {-10.f, 0.f, 0.f}}});
    clip->rotation(joint::CotoveloD, {{0.f, {-10.f, 0.f, 0.f}}});
    clip->rotation(joint::JoelhoE, {{0.f, {3.f, 0.f, 0.f}}});
    clip->rotation(joint::JoelhoD, {{0.f, {3.f, 0.f, 0.f}}});
    clip->rotation(joint::CoxaE, {{0.f, {-2.f, 0.f, 2.f}}});
    clip->rotation(joint::CoxaD, {{0.f, {-2.f, 0.f, -2.f}}});
    clip->position(joint::Quadril, {{0.f, {0.f, 0.975f, 0.f}}, {1.6f, {0.f, 0.972f, 0.f}}});
    return clip;
}

std::shared_ptr<AnimationClip> jump() {
    // Pushing off, then knees tucked and arms up until the ground comes again.
    auto clip = std::make_shared<AnimationClip>("Pulo", 0.5f, false);
    // The keys end at 0.3 s and the clip does not loop, so the tuck is its final pose. No hip
    // height is keyed, so the rise is not part of this clip.
    clip->rotation(joint::CoxaE, {{0.f, {-10.f, 0.f, 0.f}}, {0.3f, {-50.f, 0.f, 0.f}}});
    clip->rotation(joint::JoelhoE, {{0.f, {20.f, 0.f, 0.f}}, {0.3f, {70.f, 0.f, 0.f}}});
    clip->rotation(joint::CoxaD, {{0.f, {5.f, 0.f, 0.f}}, {0.3f, {-20.f, 0.f, 0.f}}});
    clip->rotation(joint::JoelhoD, {{0.f, {10.f, 0.f, 0.f}}, {0.3f, {45.f, 0.f, 0.f}}});
    clip->rotation(joint::PeE, {{0.f, {20.f, 0.f, 0.f}}, {0.3f, {10.f, 0.f, 0.f}}});
    clip->rotation(joint::PeD, {{0.f, {25.f, 0.f, 0.f}}, {0.3f, {15.f, 0.f, 0.f}}});
    clip->rotation(joint::OmbroE, {{0.f, {-30.f, 0.f, -15.f}}, {0.3f, {-70.f, 0.f, -35.f}}});
    clip->rotation(joint::OmbroD, {{0.f, {-30.f, 0.f, 15.f}}, {0.3f, {-70.f, 0.f, 35.f}}});
    clip->rotation(joint::CotoveloE, {{0.f, {-40.f, 0.f, 0.f}}, {0.3f, {-25.f, 0.f, 0.f}}});
    clip->rotation(joint::CotoveloD, {{0.f, {-40.f, 0.f, 0.f}}, {0.3f, {-25.f, 0.f, 0.f}}});
    clip->rotation(joint::Tronco, {{0.f, {10.f, 0.f, 0.f}}, {0.3f, {-4.f, 0.f, 0.f}}});
    return clip;
}

std::shared_ptr<AnimationClip> land() {
    auto clip = std::make_shared<AnimationClip>("Aterrissar", kLandSeconds, false);
    const float L = kLandSeconds;
    // Lowest at 0.3 of the time, then up to 0.975, the height at which the idle clip begins.
    // Thighs, knees and shoulders also end at the idle pitches, so the fade into standing has
    // little left to cover.
    clip->position(joint::Quadril, {{0.f, {0.f, 0.9f, 0.f}}, {0.3f * L, {0.f, 0.84f, 0.f}}, {L, {0.f, 0.975f, 0.f}}});
    for (const char* thigh : {joint::CoxaE, joint::CoxaD})
        clip->rotation(thigh, {{0.f, {-25.f, 0.f, 0.f}}, {0.3f * L, {-42.f, 0.f, 0.f}}, {L, {-2.f, 0.f, 0.f}}});
    for (const char* knee : {joint::JoelhoE, joint::JoelhoD})
        clip->rotation(knee, {{0.f, {40.f, 0.f, 0.f}}, {0.3f * L, {75.f, 0.f, 0.f}}, {L, {3.f, 0.f, 0.f}}});
    // The foot cancels the leg above it to keep the sole nearly level: -25 + 40 - 15 is 0, -42 +
    // 75 - 30 is 3, and -2 + 3 + 0 is 1.
    for (const char* foot : {joint::PeE, joint::PeD})
        clip->rotation(foot, {{0.f, {-15.f, 0.f, 0.f}}, {0.3f * L, {-30.f, 0.f, 0.f}}, {L, {0.f, 0.f, 0.f}}});
    clip->rotation(joint::Tronco, {{0.f, {12.f, 0.f, 0.f}}, {0.3f * L, {22.f, 0.f, 0.f}}, {L, {0.f, 0.f, 0.f}}});
    clip->rotation(joint::OmbroE, {{0.f, {-40.f, 0.f, -25.f}}, {L, {2.f, 0.f, -5.f}}});
    clip->rotation(joint::OmbroD, {{0.f, {-40.f, 0.f, 25.f}}, {L, {2.f, 0.f, 5.f}}});
    clip->event(0.f, "OnLand");
    return clip;
}

std::shared_ptr<AnimationClip> sit() {
    // On the seat, hands on the wheel ahead.
    auto clip = std::make_shared<AnimationClip>("Sentado", 2.f, true);
    clip->position(joint::Quadril, {{0.f, {0.f, 0.12f, 0.f}}});  // on the seat under the model's origin
    // Thigh and knee nearly cancel, -85 + 80, so the shins hang within 5 degrees of upright.
    clip->rotation(joint::CoxaE, {{0.f, {-85.f, 0.f, 3.f}}});
    clip->rotation(joint::CoxaD, {{0.f, {-85.f, 0.f, -3.f}}});
    clip->rotation(joint::JoelhoE, {{0.f, {80.f, 0.f, 0.f}}});
    clip->rotation(joint::JoelhoD, {{0.f, {80.f, 0.f, 0.f}}});
    clip->rotation(joint::Tronco, {{0.f, {-8.f, 0.f, 0.f}}});
    clip->rotation(joint::OmbroE, {{0.f, {-50.f, 0.f, -8.f}}, {1.f, {-52.f, 0.f, -8.f}}});
    clip->rotation(joint::OmbroD, {{0.f, {-50.f, 0.f, 8.f}}, {1.f, {-48.f, 0.f, 8.f}}});
    clip->rotation(joint::CotoveloE, {{0.f, {-40.f, 0.f, 0.f}}});
    clip->rotation(joint::CotoveloD, {{0.f, {-40.f, 0.f, 0.f}}});
    return clip;
}

}  // namespace

void animateDriver(engine::Animator& animator, bool seated) {
    animator.addFloat("Speed");
    // Starts true, since false would meet the condition for leaving Locomocao for Pulo.
    animator.addBool("Grounded", true);
    animator.addBool("Sentado", seated);
    // Speed 3.6 lies halfway between the walk at 2.2 and the run at 5. Both have the left heel
    // strike at 0, so their steps agree in phase.
    animator.addState("Locomocao")
        .blend("Speed", {{0.f, idle()},
                         {2.2f, gait("Andar", {kWalkCycle, 24.f, 20.f, 14.f, 58.f, 20.f, 18.f, 2.f, 0.955f, 0.99f})},
                         {5.f, gait("Correr", {kRunCycle, 42.f, 30.f, 28.f, 100.f, 42.f, 80.f, 10.f, 0.93f, 1.0f})}});
    animator.addState("Pulo").motion(jump());
    animator.addState("Aterrissar", kLandSeconds).motion(land());
    animator.addState("Sentado").motion(sit());
    // Sentado can be entered only from Locomocao: a driver told to sit in mid-air goes through
    // Aterrissar and Locomocao first. While seated, Grounded has no effect.
    animator.addTransition("Locomocao", "Sentado").whenBool("Sentado", true).fade(0.3f);
    animator.addTransition("Sentado", "Locomocao").whenBool("Sentado", false).fade(0.3f);
    animator.addTransition("Locomocao", "Pulo").whenBool("Grounded", false).fade(0.15f);
    animator.addTransition("Pulo", "Aterrissar").whenBool("Grounded", true).fade(0.06f);
    animator.addTransition("Aterrissar", "Pulo").whenBool("Grounded", false).fade(0.1f);
    animator.addTransition("Aterrissar", "Locomocao").atEnd().fade(0.15f);

    engine::Transform& root = animator.transform();
    auto limb = [&](engine::IkGoal goal, const std::string& upper, const char* middle, const char* end,
                    const Vec3& bend) {
        // Each joint is looked up under the one before it, so a body lacking any of the three
        // leaves that limb unset.
        engine::Transform* a = root.find(upper);
        engine::Transform* b = a ? a->find(middle) : nullptr;
        engine::Transform* c = b ? b->find(end) : nullptr;
        if (c) animator.setLimb(goal, a->gameObject(), b->gameObject(), c->gameObject(), bend);
    };
    const std::string spine = std::string(joint::Quadril) + "/" + joint::Tronco + "/";
    const std::string hips = std::string(joint::Quadril) + "/";
    // The last argument is the direction of the bend: elbows back and a little outwards, the left
    // towards -x, and knees straight ahead along +z.
    limb(engine::IkGoal::LeftHand, spine + joint::OmbroE, joint::CotoveloE, joint::MaoE, {-0.3f, -0.2f, -1.f});
    limb(engine::IkGoal::RightHand, spine + joint::OmbroD, joint::CotoveloD, joint::MaoD, {0.3f, -0.2f, -1.f});
    limb(engine::IkGoal::LeftFoot, hips + joint::CoxaE, joint::JoelhoE, joint::PeE, {0.f, 0.f, 1.f});
    limb(engine::IkGoal::RightFoot, hips + joint::CoxaD, joint::JoelhoD, joint::PeD, {0.f, 0.f, 1.f});
}

}  // namespace content
