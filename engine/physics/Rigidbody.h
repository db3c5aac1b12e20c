#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/Pose.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;
class WheelCollider;

// A body the physics moves (dynamic) or that moves the physics (kinematic: it follows its
// Transform and pushes dynamic bodies out of its way). Its shape is made of the solid
// colliders on its object and on the descendants that have no body of their own.
class Rigidbody : public Component {
public:
    enum class Interpolation { None, Interpolate };

    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kilograms);
    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool kinematic);
    Interpolation interpolation() const { return interpolation_; }
    void setInterpolation(Interpolation interpolation) { interpolation_ = interpolation; }
    // Keeps the body upright: forces and contacts do not turn it.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // Metres, in the object's local space. Until set, the middle of the colliders,
    // weighted by their volumes.
    Vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(const Vec3& local);
    Vec3 worldCenterOfMass() const;

    Vec3 velocity() const;  // m/s, of the centre of mass
    void setVelocity(const Vec3& metresPerSecond);
    Vec3 angularVelocity() const;  // rad/s, world axes
    void setAngularVelocity(const Vec3& radiansPerSecond);

    // A sleeping body is not simulated until something touches it or it is woken.
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    // The pose to draw: between the last two physics steps when interpolated, else the
    // object's own pose.
    Pose interpolatedPose() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class CollisionFilter;
    friend class ContactTracker;
    friend class WheelCollider;
    friend class ConfigurableJoint;

    bool registered() const { return physics_ != nullptr; }
    bool dynamic() const { return !kinematic_; }
    bool inWorld() const { return inWorld_; }
    Pose objectPose() const;  // of the Transform, world
    // The object's pose from the Bullet body, whose frame sits at the centre of mass.
    Pose simulatedPose() const;
    void rebuild();
    void placeFromTransform();
    void writeBack();
    void remember(const Pose& pose);
    void removeFromWorld();
    // Takes parts out of the compound; the next rebuild puts the rest back.
    void detach(Collider& part);
    void detachAll();
    bool partsMoved() const;
    Collider* part(int index) const;

    PhysicsWorld* physics_ = nullptr;  // while enabled
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> parts_;      // the compound's children, in order
    std::vector<Mat4> partPlacements_;  // each part's frame relative to the body, as built
    std::vector<WheelCollider*> wheels_;
    float mass_ = 1.f;
    bool kinematic_ = false;
    bool freezeRotation_ = false;
    bool centerOfMassSet_ = false;
    bool inWorld_ = false;
    bool stale_ = false;
    Interpolation interpolation_ = Interpolation::None;
    Vec3 centerOfMass_{0.f};
    Pose previous_, current_;        // object poses after the last two steps
    Vec3 writtenPosition_{0.f};      // the Transform as the last step left it
    Quat writtenRotation_ = kIdentity;
    Vec3 velocityBeforeStep_{0.f};
    // How the drawn pose is moved from the object's: worked out once for a frame, step and
    // object pose, however many parts on the body are drawn.
    struct DrawnShift {
        std::uint64_t frame = ~std::uint64_t{0}, step = 0, pose = 0;
        Mat4 matrix{1.f};
    };
    mutable DrawnShift drawnShift_;
};

}  // namespace engine
