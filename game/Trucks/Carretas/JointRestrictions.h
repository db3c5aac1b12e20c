#pragma once
#include "engine/physics/ConfigurableJoint.h"

namespace game {

// The six motions authored on a coupling joint, kept while the joint is freed so that
// coupling again gives back exactly what the trailer was authored with.
struct JointRestrictions {
    engine::JointMotion motionX = engine::JointMotion::Free;
    engine::JointMotion motionY = engine::JointMotion::Free;
    engine::JointMotion motionZ = engine::JointMotion::Free;
    engine::JointMotion angularMotionX = engine::JointMotion::Free;
    engine::JointMotion angularMotionY = engine::JointMotion::Free;
    engine::JointMotion angularMotionZ = engine::JointMotion::Free;

    // Copies the joint's motions.
    void Get(const engine::ConfigurableJoint& configurableJoint);
    // Writes them back.
    void Set(engine::ConfigurableJoint& configurableJoint) const;
    // Frees all six on the joint.
    void Reset(engine::ConfigurableJoint& configurableJoint) const;
};

}  // namespace game
