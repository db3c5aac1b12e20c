/*
 * Copies six motion settings between a joint and this struct. Get has to run before the joint is
 * freed, because Set writes back whatever is stored, and a struct never filled holds only Free.
 */
#include "game/Trucks/Carretas/JointRestrictions.h"

namespace game {

using engine::JointAxis;

void JointRestrictions::Get(const engine::ConfigurableJoint& configurableJoint) {
    motionX = configurableJoint.motion(JointAxis::X);
    motionY = configurableJoint.motion(JointAxis::Y);
    motionZ = configurableJoint.motion(JointAxis::Z);
    angularMotionX = configurableJoint.motion(JointAxis::AngularX);
    angularMotionY = configurableJoint.motion(JointAxis::AngularY);
    angularMotionZ = configurableJoint.motion(JointAxis::AngularZ);
}

void JointRestrictions::Set(engine::ConfigurableJoint& configurableJoint) const {
    configurableJoint.setMotion(JointAxis::X, motionX);
    configurableJoint.setMotion(JointAxis::Y, motionY);
    configurableJoint.setMotion(JointAxis::Z, motionZ);
    configurableJoint.setMotion(JointAxis::AngularX, angularMotionX);
    configurableJoint.setMotion(JointAxis::AngularY, angularMotionY);
    configurableJoint.setMotion(JointAxis::AngularZ, angularMotionZ);
}

// Changes the joint alone: the stored motions survive, so a later Set can restore them. The
// connected body is left as it is, for the caller to clear.
void JointRestrictions::Reset(engine::ConfigurableJoint& configurableJoint) const {
    for (JointAxis axis : {JointAxis::X, JointAxis::Y, JointAxis::Z, JointAxis::AngularX, JointAxis::AngularY,
                           JointAxis::AngularZ})
        configurableJoint.setMotion(axis, engine::JointMotion::Free);
}

}  // namespace game
