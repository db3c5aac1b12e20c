#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A wheel of the rigid body on its object or its nearest ancestor. Each step a ray down
// the object's Y axis from the mount point looks for the ground within the suspension's
// travel plus the radius; the spring and the damper hold the body up there, and the tyre
// drives, brakes and holds the body along and across the wheel's heading as far as its
// grip and its load allow. Steering turns the heading about the object's Y axis; the
// wheel spins about its X axis. While a motor turns, its body does not fall asleep.
class WheelCollider : public Component {
public:
    float radius() const { return radius_; }
    void setRadius(float metres);
    float mass() const { return mass_; }
    void setMass(float kilograms);
    // The mount point, metres, in the object's local space: the hub's highest place.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& local) { center_ = local; }
    // How far the hub travels down from the mount, metres. Changing it while driving
    // lifts or lowers the body.
    float suspensionDistance() const { return suspensionDistance_; }
    void setSuspensionDistance(float metres);
    float spring() const { return spring_; }
    void setSpring(float newtonsPerMetre);
    float damper() const { return damper_; }
    void setDamper(float newtonSecondsPerMetre);
    // Where along the travel the spring is at rest: 0 fully extended, 1 fully compressed.
    float targetPosition() const { return targetPosition_; }
    void setTargetPosition(float fraction);
    // N·m; positive drives forward.
    float motorTorque() const { return motorTorque_; }
    void setMotorTorque(float newtonMetres);
    // N·m, against the wheel's rolling either way.
    float brakeTorque() const { return brakeTorque_; }
    void setBrakeTorque(float newtonMetres);
    // Degrees about the object's Y axis; positive turns right.
    float steerAngle() const { return steerAngle_; }
    void setSteerAngle(float degrees) { steerAngle_ = degrees; }
    // Friction coefficients of the tyre along and across its heading.
    float forwardGrip() const { return forwardGrip_; }
    void setForwardGrip(float coefficient);
    float sidewaysGrip() const { return sidewaysGrip_; }
    void setSidewaysGrip(float coefficient);
    // Share of the grip left to a tyre sliding at kFullSlide m/s or faster; it falls
    // smoothly from the full grip at the slip peak. 1 keeps the grip whatever the slide.
    float slidingGrip() const { return slidingGrip_; }
    void setSlidingGrip(float share);
    static constexpr float kFullSlide = 2.f;
    // The other wheel of the axle and the stiffness, N/m, of the bar between them: each
    // wheel is pushed by the bar as far as its compression exceeds the other's.
    const WheelCollider* antiRollPartner() const { return antiRollPartner_; }
    float antiRoll() const { return antiRoll_; }
    void setAntiRoll(WheelCollider* partner, float newtonsPerMetre);
    // m/s the contact slid across the ground in the last step, 0 while it held.
    float slideSpeed() const { return slideSpeed_; }

    bool isGrounded() const { return grounded_; }
    // Revolutions per minute, positive rolling forward.
    float rpm() const;
    // The hub where the suspension holds it, turned by the steering and the spin.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    Rigidbody* attachedRigidbody() const { return body_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    // One step, for all the wheels of a body together: each finds the ground and pushes
    // the body up on its spring; then the tyres take turns, a few rounds, each working
    // against the velocity its contact has after the others' pushes; then the wheels spin.
    void probe();
    void suspend(float dt, int groundedWheels);
    void grip();
    void roll(float dt);
    void wake();

    PhysicsWorld* physics_ = nullptr;  // while enabled
    Rigidbody* body_ = nullptr;
    bool stale_ = false;

    float radius_ = 0.5f;
    float mass_ = 20.f;
    Vec3 center_{0.f};
    float suspensionDistance_ = 0.3f;
    float spring_ = 35000.f;
    float damper_ = 4500.f;
    float targetPosition_ = 0.5f;
    float motorTorque_ = 0.f;
    float brakeTorque_ = 0.f;
    float steerAngle_ = 0.f;
    float forwardGrip_ = 1.f;
    float sidewaysGrip_ = 1.f;
    float slidingGrip_ = 1.f;
    WheelCollider* antiRollPartner_ = nullptr;
    float antiRoll_ = 0.f;
    float slideSpeed_ = 0.f;

    bool grounded_ = false;
    float extension_ = 0.3f;   // metres the hub hangs below the mount
    float overTravel_ = 0.f;   // metres the ground reaches past full compression
    Vec3 contactPoint_{0.f};
    Vec3 contactNormal_{0.f};
    Rigidbody* ground_ = nullptr;  // a dynamic body under the wheel, during a step
    float spin_ = 0.f;             // rad/s
    float spinAngle_ = 0.f;        // degrees

    // The tyre's contact this step. Impulses in N·s.
    struct Patch {
        btRigidBody* under = nullptr;
        Vec3 heading{0.f}, side{0.f};
        float massAlong = 0.f, massAcross = 0.f;  // kg the tyre moves along each
        float drive = 0.f, brake = 0.f;           // impulse from the motor; most the brake holds
        float reachAlong = 0.f, reachAcross = 0.f;  // most the grip allows
        float along = 0.f, across = 0.f;          // given so far
        Vec3 ahead{0.f};                          // gravity's share of the contact's velocity
        bool active = false;
        bool slipping = false;
    } patch_;
};

}  // namespace engine
