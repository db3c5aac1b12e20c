/*
 * Joins the body on this object to another body, or to the world, with a Bullet six-axis spring
 * constraint. Setters that move the joint frames go through reconfigure, which discards the frames
 * and marks the joint stale; setters for motions and limits go through applyLimits, which adjusts
 * the live constraint where it can. rebuild makes the constraint, calling configure first when the
 * frames are out of date, so the poses at that moment become the joint's zero position.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using bullet::toBt;

// Larger than any range in degrees worth setting, so a free axis loses the comparison in
// middleAxis to a locked or limited one.
constexpr float kFreeRange = 1e9f;
// Bullet's middle rotation axis cannot pass a quarter turn.
constexpr float kMiddleAxisLimit = 89.f;

// Makes a right-handed frame with X along axis and Y as near to secondary as a right angle allows:
// axis (1,0,0) with secondary (1,1,0) gives Y (0,1,0) and Z (0,0,1).
Quat jointBasis(const Vec3& axis, const Vec3& secondary) {
    Vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : axis::right;
    Vec3 y = secondary - x * glm::dot(secondary, x);
    // A secondary axis parallel to the first leaves nothing to normalize, so a world axis that is
    // clearly not parallel to x stands in.
    if (glm::length(y) < 1e-6f) y = glm::cross(std::abs(x.y) < 0.9f ? axis::up : axis::forward, x);
    y = glm::normalize(y);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, glm::cross(x, y))));
}

}  // namespace

ConfigurableJoint::ConfigurableJoint() = default;
ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::setConnectedBody(Rigidbody* body) {
    connected_ = Ref<Rigidbody>(body);
    reconfigure();
}

void ConfigurableJoint::setAnchor(const Vec3& local) {
    anchor_ = local;
    reconfigure();
}

void ConfigurableJoint::setAxis(const Vec3& direction) {
    axis_ = direction;
    reconfigure();
}

void ConfigurableJoint::setSecondaryAxis(const Vec3& direction) {
    secondaryAxis_ = direction;
    reconfigure();
}

void ConfigurableJoint::setConfiguredInWorldSpace(bool worldSpace) {
    configuredInWorldSpace_ = worldSpace;
    reconfigure();
}

void ConfigurableJoint::setMotion(JointAxis axis, JointMotion motion) {
    motions_[static_cast<int>(axis)] = motion;
    applyLimits();
}

void ConfigurableJoint::setLinearLimit(float metres) {
    linearLimit_ = std::max(metres, 0.f);
    applyLimits();
}

void ConfigurableJoint::setAngularXLimits(float low, float high) {
    lowAngularXLimit_ = std::min(low, high);
    highAngularXLimit_ = std::max(low, high);
    applyLimits();
}

void ConfigurableJoint::setAngularYLimit(float degrees) {
    angularYLimit_ = std::abs(degrees);
    applyLimits();
}

void ConfigurableJoint::setAngularZLimit(float degrees) {
    angularZLimit_ = std::abs(degrees);
    applyLimits();
}

void ConfigurableJoint::onEnable() {
    physics_ = &world().module<PhysicsWorld>();
    physics_->add(*this);
}

void ConfigurableJoint::onDisable() {
    if (physics_) physics_->remove(*this);
    physics_ = nullptr;
}

// The test on the game object also finds a joint whose constraint is not built yet, when body_ is
// still null.
bool ConfigurableJoint::uses(const Rigidbody& body) const {
    return body_ == &body || connected_.get() == &body || &body.gameObject() == &gameObject();
}

void ConfigurableJoint::reconfigure() {
    configured_ = false;
    if (physics_) physics_->markStale(*this);
}

void ConfigurableJoint::configure() {
    const Transform& own = transform();
    const Vec3 worldAnchor = own.transformPoint(anchor_);
    const Quat basis = jointBasis(axis_, secondaryAxis_);
    const Quat worldBasis = configuredInWorldSpace_ ? basis : own.rotation() * basis;
    const Quat ownInverse = glm::inverse(own.rotation());
    // Only position and rotation are undone, not scale, so the offset stays in metres as Bullet's
    // unscaled bodies need it.
    bodyAnchor_ = ownInverse * (worldAnchor - own.position());
    bodyFrame_ = ownInverse * worldBasis;
    if (Rigidbody* other = connected_.get()) {
        const Transform& t = other->transform();
        const Quat otherInverse = glm::inverse(t.rotation());
        connectedAnchor_ = t.inverseTransformPoint(worldAnchor);
        otherAnchor_ = otherInverse * (worldAnchor - t.position());
        otherFrame_ = otherInverse * worldBasis;
    } else {
        // Without a connected body the other frame is fixed in the world at the present anchor.
        connectedAnchor_ = otherAnchor_ = worldAnchor;
        otherFrame_ = worldBasis;
    }
    configured_ = true;
}

// Picks the rotation axis with the smallest range, since the middle one is the most restricted in
// Bullet. With X from -30 to 30 (60), Y limited to 20 (40) and Z free, it returns 1 for Y. On a
// tie the lower index wins.
int ConfigurableJoint::middleAxis() const {
    auto range = [&](int i) {
        switch (motions_[3 + i]) {
            case JointMotion::Locked: return 0.f;
            case JointMotion::Limited:
                return i == 0 ? highAngularXLimit_ - lowAngularXLimit_
                              : 2.f * (i == 1 ? angularYLimit_ : angularZLimit_);
            case JointMotion::Free: break;
        }
        return kFreeRange;
    };
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (range(i) < range(best)) best = i;
    return best;
}

void ConfigurableJoint::rebuild() {
    // The old constraint goes first, so even the early returns below leave none behind that refers
    // to a former body.
    removeConstraint();
    Rigidbody* own = gameObject().getComponent<Rigidbody>();
    if (!own || !own->inWorld()) return;  // built once the body is there
    Rigidbody* other = connected_.get();
    if (other && !other->inWorld()) return;
    const bool holds = std::any_of(std::begin(motions_), std::end(motions_),
                                   [](JointMotion m) { return m != JointMotion::Free; });
    if (!other && !holds) return;  // nothing to hold and nothing to hold on to
    // Frames that are still valid are kept, so a rebuild after the bodies have moved does not
    // shift the joint's zero position.
    if (!configured_) configure();
    body_ = own;
    // A Bullet body's origin is its centre of mass, so the anchors are shifted from the object's
    // origin to there.
    const btTransform inOwn(toBt(bodyFrame_), toBt(bodyAnchor_ - own->centerOfMass()));
    const btTransform inOther(toBt(otherFrame_),
                              toBt(other ? otherAnchor_ - other->centerOfMass() : otherAnchor_));
    // Must be set before applyLimits below, which would otherwise see a mismatch and mark the
    // joint stale instead of setting the limits.
    builtMiddleAxis_ = middleAxis();
    // Indexed by the middle axis: the second letter of each order is X, Y, then Z.
    static constexpr RotateOrder kOrders[3] = {RO_YXZ, RO_XYZ, RO_XZY};
    btRigidBody& held = other ? *other->body_ : btTypedConstraint::getFixedBody();
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(held, *own->body_, inOther, inOwn,
                                                                   kOrders[builtMiddleAxis_]);
    applyLimits();
    // The flag turns off collisions between the two linked bodies.
    physics_->dynamics().addConstraint(constraint_.get(), true);
}

// Needs physics_ while a constraint exists. Both bodies are woken because a sleeping one would not
// react to losing its hold.
void ConfigurableJoint::removeConstraint() {
    if (constraint_) {
        physics_->dynamics().removeConstraint(constraint_.get());
        constraint_.reset();
    }
    if (body_) body_->wakeUp();
    if (Rigidbody* other = connected_.get()) other->wakeUp();
    body_ = nullptr;
    builtMiddleAxis_ = -1;
}

void ConfigurableJoint::applyLimits() {
    if (!physics_) return;
    // Bullet's rotation order was chosen when the constraint was built, so a new middle axis calls
    // for a rebuild. For example, narrowing Z below the present middle axis Y ends here.
    if (!constraint_ || middleAxis() != builtMiddleAxis_) {
        physics_->markStale(*this);
        return;
    }
    // Entries 0 to 2 of motions_ are linear and 3 to 5 angular.
    auto limits = [&](int i, float limit, float& lo, float& hi) {
        switch (motions_[i]) {
            case JointMotion::Locked: lo = hi = 0.f; break;
            case JointMotion::Limited: lo = -limit; hi = limit; break;
            case JointMotion::Free: lo = 1.f; hi = -1.f; break;  // Bullet's word for free
        }
    };
    btVector3 lo, hi;
    for (int i = 0; i < 3; ++i) limits(i, linearLimit_, lo[i], hi[i]);
    constraint_->setLinearLowerLimit(lo);
    constraint_->setLinearUpperLimit(hi);
    for (int i = 0; i < 3; ++i) {
        limits(3 + i, 0.f, lo[i], hi[i]);
        // Locked and free axes keep what limits() wrote; only limited ones need their own angles,
        // converted to radians.
        if (motions_[3 + i] != JointMotion::Limited) continue;
        float low = i == 0 ? lowAngularXLimit_ : -(i == 1 ? angularYLimit_ : angularZLimit_);
        float high = i == 0 ? highAngularXLimit_ : -low;
        if (i == builtMiddleAxis_) {
            // A limit of 120 degrees on the middle axis becomes -89 to 89; on the other axes it
            // stays as given.
            low = std::max(low, -kMiddleAxisLimit);
            high = std::min(high, kMiddleAxisLimit);
        }
        lo[i] = glm::radians(low);
        hi[i] = glm::radians(high);
    }
    constraint_->setAngularLowerLimit(lo);
    constraint_->setAngularUpperLimit(hi);
    // A body asleep at its old limit would otherwise stay there until something else disturbed it.
    if (body_) body_->wakeUp();
    if (Rigidbody* other = connected_.get()) other->wakeUp();
}

}  // namespace engine
