#include "game/Player/PesNoChao.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void PesNoChao::start() {
    animator_ = getComponent<engine::Animator>();
    capsule_ = gameObject().getComponentInParent<engine::CharacterController>(true);
    if (!animator_) return;
    engine::Ref<PesNoChao> self(this);
    animator_->addIkPass([self] {
        if (self) self->place();
    });
}

bool PesNoChao::groundUnder(const engine::Vec3& at, float& offset, engine::Vec3& normal) const {
    const float feet = transform().position().y;
    const engine::Vec3 from(at.x, feet + maxStep, at.z);
    auto& physics = world().module<engine::PhysicsWorld>();
    auto hit = physics.raycast(from, -engine::axis::up, 2.f * maxStep, ground);
    // His own capsule is not ground: look on from under where the ray met it.
    if (hit && capsule_ && hit->collider == capsule_.get()) {
        const engine::Vec3 below = hit->point - engine::axis::up * 0.01f;
        hit = physics.raycast(below, -engine::axis::up, 2.f * maxStep - (from.y - below.y), ground);
        if (hit && hit->collider == capsule_.get()) hit.reset();
    }
    if (!hit) return false;
    offset = hit->point.y - feet;
    normal = hit->normal;
    return true;
}

void PesNoChao::place() {
    engine::Animator* animator = animator_.get();
    engine::GameObject* joint = hips.get();
    if (!animator) return;
    if (joint && !bound_) {
        hipsRest_ = joint->transform().localPosition();
        bound_ = true;
    }
    const bool grounded = capsule_ && capsule_->isGrounded();
    const float dt = world().time().deltaTime();
    struct Foot {
        engine::GameObject* target;
        engine::IkGoal goal;
        float offset = 0.f;
        engine::Vec3 normal = engine::axis::up;
    };
    Foot feet[2] = {{leftFoot.get(), engine::IkGoal::LeftFoot}, {rightFoot.get(), engine::IkGoal::RightFoot}};
    float lowest = 0.f;
    for (Foot& foot : feet) {
        if (grounded && groundUnder(animator->animatedPosition(foot.goal), foot.offset, foot.normal))
            lowest = std::min(lowest, foot.offset);
        else
            foot.offset = 0.f;
    }
    hipsDrop_ = engine::moveTowards(hipsDrop_, -lowest, hipsRate * dt);
    if (joint) {
        // The animation sets the hips each frame; the drop comes on top, in the model's scale.
        const float scale = std::max(transform().lossyScale().y, 1e-3f);
        engine::Vec3 local = joint->transform().localPosition();
        local.y -= hipsDrop_ / scale;
        joint->transform().setLocalPosition(local);
    }
    for (const Foot& foot : feet) {
        if (!foot.target) continue;
        // Where the animation has the foot, carried to the ground under it; the hips'
        // drop moved the whole leg down with them, which this takes back.
        engine::Vec3 at = animator->animatedPosition(foot.goal) + engine::axis::up * foot.offset;
        const engine::Quat tilt = engine::fromToRotation(engine::axis::up, glm::normalize(foot.normal));
        foot.target->transform().setPositionAndRotation(at, tilt * animator->animatedRotation(foot.goal));
    }
}

}  // namespace game
