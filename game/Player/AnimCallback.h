#pragma once
// On the animated model of the driver: pins hands and feet to their target objects in
// the animator's IK pass, and hands the walk's footsteps and the landing on to the
// character controller, which plays their sounds. Hands are given as a pair and feet as
// a pair; either pair may be absent, and then the animation has them.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace game {

class PlayerController;

class AnimCallback : public engine::Component {
public:
    engine::Ref<PlayerController> playerController;  // found in the model's parents at start
    engine::Ref<engine::Animator> _animator;         // found on the same object at start
    engine::Ref<engine::GameObject> leftHand, rightHand, leftFoot, rightFoot;  // IK targets
    // How much each hand follows its target, 0..1, so a reach blends in and out.
    float leftHandWeight = 1.f, rightHandWeight = 1.f;

    void start() override;
    void OnFootstep(const engine::AnimationEvent& event);
    void OnLand(const engine::AnimationEvent& event);

private:
    void OnAnimatorIK();
    void pin(engine::IkGoal goal, const engine::GameObject* target, float weight);
};

}  // namespace game
