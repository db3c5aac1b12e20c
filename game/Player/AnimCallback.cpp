/*
 * Registers two callbacks with the animator at start and does the rest from inside them. The IK
 * pass copies each target's position and rotation into the animator's goals, and the event
 * listener routes animation events by name to the controller's handlers. With no Animator on the
 * object, nothing is registered.
 */
#include "game/Player/AnimCallback.h"

#include "game/Player/PlayerController.h"

namespace game {

void AnimCallback::start() {
    _animator = getComponent<engine::Animator>();
    playerController = gameObject().getComponentInParent<PlayerController>(true);
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    engine::Ref<AnimCallback> self(this);
    animator->addIkPass([self] {
        if (self) self->OnAnimatorIK();
    });
    animator->addEventListener([self](const engine::AnimationEvent& event) {
        if (!self) return;
        if (event.name == "OnFootstep") self->OnFootstep(event);
        else if (event.name == "OnLand") self->OnLand(event);
    });
}

void AnimCallback::OnFootstep(const engine::AnimationEvent& event) {
    if (PlayerController* controller = playerController.get()) controller->OnFootstep(event);
}

void AnimCallback::OnLand(const engine::AnimationEvent& event) {
    if (PlayerController* controller = playerController.get()) controller->OnLand(event);
}

void AnimCallback::pin(engine::IkGoal goal, const engine::GameObject* target, float weight) {
    if (!target) return;
    _animator->setIkPosition(goal, target->transform().position(), weight);
    _animator->setIkRotation(goal, target->transform().rotation(), weight);
}

void AnimCallback::OnAnimatorIK() {
    if (!_animator) return;
    // The left target decides for the pair: while it is empty the right hand is not pinned either,
    // even if its own target is set. A missing right target is skipped by pin.
    if (leftHand) {
        pin(engine::IkGoal::LeftHand, leftHand.get(), leftHandWeight);
        pin(engine::IkGoal::RightHand, rightHand.get(), rightHandWeight);
    }
    if (leftFoot) {
        pin(engine::IkGoal::LeftFoot, leftFoot.get(), 1.f);
        pin(engine::IkGoal::RightFoot, rightFoot.get(), 1.f);
    }
}

}  // namespace game
