/*
 * Simulates a wheel as a downward ray with a spring, a damper and a tyre that push a Bullet body
 * through impulses. A step runs probe, suspend, grip and roll in that order. The probe leaves the
 * contact and the hub's extension, suspend turns them into a load and fills the patch, and grip
 * builds up the tyre's impulses there. Roll then turns the result into spin, and into a slide
 * speed that weakens the next step's grip. All wheels joined by an anti-roll bar must be probed
 * before either is suspended, since suspend reads the partner's extension.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using bullet::toBt;
using bullet::toVec3;

// Of the over-travel past full compression, the share the bump stop takes back per step.
constexpr float kBumpStopRecovery = 0.2f;

// Velocity of the body's contact point relative to the ground; with no body under the wheel the
// ground counts as still.
btVector3 contactVelocity(const btRigidBody& body, const btRigidBody* under, const btVector3& point) {
    btVector3 v = body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
    if (under) v -= under->getVelocityInLocalPoint(point - under->getCenterOfMassPosition());
    return v;
}

// The ground body takes the opposite impulse at the same point, so the pair's momentum is kept.
void push(btRigidBody& body, btRigidBody* under, const btVector3& point, const btVector3& impulse) {
    body.applyImpulse(impulse, point - body.getCenterOfMassPosition());
    if (under) under->applyImpulse(-impulse, point - under->getCenterOfMassPosition());
}

}  // namespace

// The floors on radius and mass keep the divisions by radius and by inertia finite.
void WheelCollider::setRadius(float metres) { radius_ = std::max(metres, 0.01f); }
void WheelCollider::setMass(float kilograms) { mass_ = std::max(kilograms, 0.1f); }

void WheelCollider::setSuspensionDistance(float metres) {
    metres = std::max(metres, 0.f);
    if (metres == suspensionDistance_) return;
    suspensionDistance_ = metres;
    // A wheel in the air hangs at full travel, so its extension follows at once; a grounded one
    // keeps its extension until the next probe.
    if (!grounded_) extension_ = metres;
    wake();
}

// Returning early on an unchanged value lets a caller set it every frame without keeping a resting
// body awake.
void WheelCollider::setSpring(float newtonsPerMetre) {
    if (newtonsPerMetre == spring_) return;
    spring_ = std::max(newtonsPerMetre, 0.f);
    wake();
}

void WheelCollider::setDamper(float newtonSecondsPerMetre) {
    if (newtonSecondsPerMetre == damper_) return;
    damper_ = std::max(newtonSecondsPerMetre, 0.f);
    wake();
}

void WheelCollider::setTargetPosition(float fraction) {
    if (fraction == targetPosition_) return;
    targetPosition_ = clamp01(fraction);
    wake();
}

void WheelCollider::setMotorTorque(float newtonMetres) {
    if (newtonMetres == motorTorque_) return;
    motorTorque_ = newtonMetres;
    wake();
}

void WheelCollider::setBrakeTorque(float newtonMetres) {
    if (newtonMetres == brakeTorque_) return;
    brakeTorque_ = std::max(newtonMetres, 0.f);
    wake();
}

void WheelCollider::setForwardGrip(float coefficient) { forwardGrip_ = std::max(coefficient, 0.f); }
void WheelCollider::setSidewaysGrip(float coefficient) { sidewaysGrip_ = std::max(coefficient, 0.f); }
void WheelCollider::setSlidingGrip(float share) { slidingGrip_ = clamp01(share); }

void WheelCollider::setAntiRoll(WheelCollider* partner, float newtonsPerMetre) {
    // A wheel cannot be its own partner. The link is one-way and not owned: for the bar to act on
    // both wheels, each must name the other.
    antiRollPartner_ = partner == this ? nullptr : partner;
    antiRoll_ = antiRollPartner_ ? std::max(newtonsPerMetre, 0.f) : 0.f;
    wake();
}

float WheelCollider::rpm() const { return spin_ * 60.f / (2.f * glm::pi<float>()); }

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    position = t.transformPoint(center_) - t.up() * extension_;
    rotation = t.rotation() * angleAxis(steerAngle_, axis::up) * angleAxis(spinAngle_, axis::right);
}

void WheelCollider::onEnable() {
    physics_ = &world().module<PhysicsWorld>();
    extension_ = suspensionDistance_;
    physics_->add(*this);
}

void WheelCollider::onDisable() {
    if (physics_) physics_->remove(*this);
    physics_ = nullptr;
    // Spin is left as it was, while the ground state is dropped so that a disabled wheel does not
    // report contact.
    grounded_ = false;
    slideSpeed_ = 0.f;
}

void WheelCollider::wake() {
    if (body_) body_->wakeUp();
}

void WheelCollider::probe() {
    const Transform& t = transform();
    const Vec3 mount = t.transformPoint(center_);
    const Vec3 up = t.up();
    const float reach = suspensionDistance_ + radius_;
    QueryFilter filter;
    filter.layers = physics_->layersMeeting(gameObject().layer());
    // The ray starts at the mount, often inside the chassis, so the wheel's own body must not
    // count as ground.
    filter.ignore = body_->body_.get();
    const auto hit = castRay(physics_->dynamics(), mount, mount - up * reach, filter);
    ground_ = nullptr;
    if (!hit) {
        grounded_ = false;
        extension_ = suspensionDistance_;
        overTravel_ = 0.f;
        return;
    }
    // With travel 0.3 and radius 0.5 the reach is 0.8: a hit at 0.6 m gives extension 0.1 and no
    // over-travel, while one at 0.45 m gives extension 0 and over-travel 0.05.
    const float distance = hit->fraction * reach;
    grounded_ = true;
    extension_ = clamp(distance - radius_, 0.f, suspensionDistance_);
    overTravel_ = std::max(radius_ - distance, 0.f);
    contactPoint_ = hit->point;
    contactNormal_ = hit->normal;
    Rigidbody* under = hit->collider->attachedRigidbody();
    if (under && under->dynamic() && under->inWorld()) ground_ = under;
}

void WheelCollider::suspend(float dt, int groundedWheels) {
    // Clearing the patch first means every early return below leaves it inactive, so grip does
    // nothing and roll lets the wheel spin freely.
    patch_ = Patch{};
    if (!grounded_) return;
    btRigidBody& body = *body_->body_;
    btRigidBody* under = ground_ ? ground_->body_.get() : nullptr;
    ground_ = nullptr;
    const btVector3 point = toBt(contactPoint_);
    // Effective mass at the contact: the impulse needed there to change the relative velocity by 1
    // m/s in that direction.
    auto massAlong = [&](const btVector3& direction) {
        float d = body.computeImpulseDenominator(point, direction);
        if (under) d += under->computeImpulseDenominator(point, direction);
        return d > 0.f ? 1.f / d : 0.f;
    };

    // The spring pushes the hub towards its rest place and the damper resists the
    // travel; past full compression the bump stop holds like the ground, taking its
    // wheel's share of the body.
    const Transform& t = transform();
    const btVector3 up = toBt(t.up());
    const float compression = suspensionDistance_ - extension_;
    const float closing = -contactVelocity(body, under, point).dot(up);  // m/s the hub rises
    // At the default settings, a compression of 0.2 m is 0.05 m past the rest point of 0.15 m,
    // giving 1750 N; a hub rising at 0.1 m/s adds 450 N.
    float force = spring_ * (compression - targetPosition_ * suspensionDistance_) + damper_ * closing;
    if (antiRollPartner_ && antiRollPartner_->physics_) {
        const float other = antiRollPartner_->suspensionDistance_ - antiRollPartner_->extension_;
        force += antiRoll_ * (compression - other);
    }
    // The ground can only push, so a negative force becomes no load.
    float load = std::max(force, 0.f) * dt;
    if (overTravel_ > 0.f) {
        // Capping at an equal share of the body's mass stops several bottomed-out wheels from each
        // stopping the whole body: 1200 kg on four wheels gives at most 300 kg each.
        const float share = std::min(massAlong(up), body_->mass() / static_cast<float>(std::max(groundedWheels, 1)));
        load += share * (std::max(closing, 0.f) + kBumpStopRecovery * overTravel_ / dt);
    }
    if (load <= 0.f) return;
    push(body, under, point, up * load);

    const btVector3 normal = toBt(contactNormal_);
    btVector3 heading = toBt(t.rotation() * (angleAxis(steerAngle_, axis::up) * axis::forward));
    heading -= normal * heading.dot(normal);
    // A heading almost along the normal leaves no direction to drive in, so the tyre gives
    // nothing.
    if (heading.length2() < 1e-8f) return;
    heading.normalize();
    const btVector3 side = normal.cross(heading);
    patch_.active = true;
    patch_.under = under;
    patch_.heading = toVec3(heading);
    patch_.side = toVec3(side);
    patch_.massAlong = massAlong(heading);
    patch_.massAcross = massAlong(side);
    patch_.drive = motorTorque_ / radius_ * dt;
    patch_.brake = brakeTorque_ / radius_ * dt;
    // Past the slip peak a sliding tyre holds less, by how fast it slid last step.
    const float s = clamp01(slideSpeed_ / kFullSlide);
    // Smooth step between full and sliding grip: at half of kFullSlide with a sliding grip of 0.6,
    // the factor is 0.8.
    const float grip = 1.f - (1.f - slidingGrip_) * s * s * (3.f - 2.f * s);
    patch_.reachAlong = forwardGrip_ * grip * load;
    patch_.reachAcross = sidewaysGrip_ * grip * load;
    // The tyre works against the velocity its contact will have once this step's gravity
    // has acted, so that a held brake, or a tyre across a slope, does not let it creep.
    btVector3 ahead = body.getGravity() * dt;
    // Only the difference in gravity matters to the relative velocity.
    if (under) ahead -= under->getGravity() * dt;
    patch_.ahead = toVec3(ahead);
}

void WheelCollider::grip() {
    if (!patch_.active) return;
    btRigidBody& body = *body_->body_;
    const btVector3 point = toBt(contactPoint_);
    const btVector3 heading = toBt(patch_.heading), side = toBt(patch_.side);
    const btVector3 v = contactVelocity(body, patch_.under, point) + toBt(patch_.ahead);
    // Along the heading: what would stop the contact, kept within the brake's reach of
    // what the motor gives. Across it: what would stop the contact.
    float along = clamp(patch_.along - v.dot(heading) * patch_.massAlong, patch_.drive - patch_.brake,
                        patch_.drive + patch_.brake);
    float across = patch_.across - v.dot(side) * patch_.massAcross;
    // Both within the grip ellipse; beyond it the tyre slides.
    if (patch_.reachAlong <= 0.f) along = 0.f;
    if (patch_.reachAcross <= 0.f) across = 0.f;
    // Demands of 1.2 and 0.9 times the two limits give an excess of 1.5, and dividing by it leaves
    // 0.8 and 0.6, exactly on the ellipse.
    const float a = patch_.reachAlong > 0.f ? along / patch_.reachAlong : 0.f;
    const float c = patch_.reachAcross > 0.f ? across / patch_.reachAcross : 0.f;
    const float excess = std::sqrt(a * a + c * c);
    patch_.slipping = excess > 1.f;
    if (patch_.slipping) {
        along /= excess;
        across /= excess;
    }
    // The totals are what the ellipse limits, so only the change since the last round is applied;
    // a later round can take back part of an earlier one.
    push(body, patch_.under, point, heading * (along - patch_.along) + side * (across - patch_.across));
    patch_.along = along;
    patch_.across = across;
}

void WheelCollider::roll(float dt) {
    const float inertia = 0.5f * mass_ * radius_ * radius_;
    slideSpeed_ = 0.f;
    if (patch_.active && patch_.slipping) {
        const btVector3 v = contactVelocity(*body_->body_, patch_.under, toBt(contactPoint_)) + toBt(patch_.ahead);
        // Slide is measured against the tyre's surface, using the spin from before this step's
        // update.
        const float along = v.dot(toBt(patch_.heading)) - spin_ * radius_;
        const float across = v.dot(toBt(patch_.side));
        slideSpeed_ = std::sqrt(along * along + across * across);
    }
    if (!patch_.active) {
        spin_ += motorTorque_ / inertia * dt;
        spin_ = moveTowards(spin_, 0.f, brakeTorque_ / inertia * dt);
    } else if (!patch_.slipping) {
        const btVector3 v = contactVelocity(*body_->body_, patch_.under, toBt(contactPoint_)) + toBt(patch_.ahead);
        // A tyre that holds rolls without slipping: 10 m/s on a 0.5 m radius is 20 rad/s.
        spin_ = v.dot(toBt(patch_.heading)) / radius_;
    } else if (patch_.brake >= std::abs(patch_.drive)) {
        spin_ = moveTowards(spin_, 0.f, brakeTorque_ / inertia * dt);  // locking up
    } else {
        // Drive the ground did not take up becomes spin: 6 N·s left over at 0.5 m with an inertia
        // of 2.5 adds 1.2 rad/s.
        spin_ += (patch_.drive - patch_.along) * radius_ / inertia;  // the motor's excess spins it
    }
    spinAngle_ = repeatDegrees(spinAngle_ + glm::degrees(spin_ * dt));
    // The pointer is dropped so that it is not kept past the step, when the ground body may be
    // gone.
    patch_.under = nullptr;
}

}  // namespace engine
