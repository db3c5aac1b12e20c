#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

enum class JointMotion { Locked, Limited, Free };
// Moving along, and turning about, the joint's X axis (`axis`), its Y axis
// (`secondaryAxis`, made square to X) and its Z axis, across both.
enum class JointAxis { X, Y, Z, AngularX, AngularY, AngularZ };

// Ties the rigid body on this object to a connected body, or to the world when there is
// none, at an anchor. Each of the six motions is locked, limited or free, and may be
// changed while running. Connecting works out the connected anchor from where the anchor
// is at that moment; the two bodies then no longer collide with each other.
class ConfigurableJoint : public Component {
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    Rigidbody* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody* body);
    // Metres, in this object's local space.
    const Vec3& anchor() const { return anchor_; }
    void setAnchor(const Vec3& local);
    // Metres, in the connected body's local space, or in the world with no body: where
    // the anchor was when the joint was last connected.
    const Vec3& connectedAnchor() const { return connectedAnchor_; }
    const Vec3& axis() const { return axis_; }
    void setAxis(const Vec3& direction);
    const Vec3& secondaryAxis() const { return secondaryAxis_; }
    void setSecondaryAxis(const Vec3& direction);
    // Whether the axes are world directions rather than the object's own.
    bool configuredInWorldSpace() const { return configuredInWorldSpace_; }
    void setConfiguredInWorldSpace(bool worldSpace);

    JointMotion motion(JointAxis axis) const { return motions_[static_cast<int>(axis)]; }
    void setMotion(JointAxis axis, JointMotion motion);
    // How far each limited linear motion may go either way, metres.
    float linearLimit() const { return linearLimit_; }
    void setLinearLimit(float metres);
    // Degrees.
    float lowAngularXLimit() const { return lowAngularXLimit_; }
    float highAngularXLimit() const { return highAngularXLimit_; }
    void setAngularXLimits(float low, float high);
    float angularYLimit() const { return angularYLimit_; }
    void setAngularYLimit(float degrees);
    float angularZLimit() const { return angularZLimit_; }
    void setAngularZLimit(float degrees);

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    bool uses(const Rigidbody& body) const;
    void reconfigure();
    void configure();
    void rebuild();
    void removeConstraint();
    void applyLimits();
    int middleAxis() const;

    PhysicsWorld* physics_ = nullptr;  // while enabled
    Rigidbody* body_ = nullptr;        // the body the constraint was built for
    Ref<Rigidbody> connected_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    bool stale_ = false;
    bool configured_ = false;  // the frames below match the current connection
    int builtMiddleAxis_ = -1;

    Vec3 anchor_{0.f};
    Vec3 connectedAnchor_{0.f};
    Vec3 axis_{1.f, 0.f, 0.f};
    Vec3 secondaryAxis_{0.f, 1.f, 0.f};
    bool configuredInWorldSpace_ = false;
    JointMotion motions_[6] = {JointMotion::Free, JointMotion::Free, JointMotion::Free,
                               JointMotion::Free, JointMotion::Free, JointMotion::Free};
    float linearLimit_ = 0.f;
    float lowAngularXLimit_ = 0.f;
    float highAngularXLimit_ = 0.f;
    float angularYLimit_ = 0.f;
    float angularZLimit_ = 0.f;

    // The joint's frame on each side, in that body's unscaled object frame (or the world).
    Vec3 bodyAnchor_{0.f};
    Quat bodyFrame_ = kIdentity;
    Vec3 otherAnchor_{0.f};
    Quat otherFrame_ = kIdentity;
};

}  // namespace engine
