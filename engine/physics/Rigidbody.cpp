/*
 * Keeps a Bullet body and the object's Transform in step, in both directions. Setters for mass,
 * motion type and centre of mass only mark the body stale; rebuild() is what takes it out of the
 * world, refills the compound and adds it again. placeFromTransform() carries poses set by game
 * code into Bullet, and writeBack() carries simulated poses out. Both rely on writtenPosition_ and
 * writtenRotation_ to tell a pose the physics left from one set since. Bullet's frame sits at the
 * centre of mass, so each crossing shifts by centerOfMass_.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using bullet::toBt;
using bullet::toVec3;

// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// A kinematic body that jumps farther in one step was placed, not moved: it pushes nothing.
constexpr float kTeleportDistance = 10.f;
// Centres of mass closer than this (metres) are the same one.
constexpr float kCenterOfMassTolerance = 1e-4f;

Mat4 localMatrix(const Transform& t) {
    return glm::translate(Mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1.f), t.localScale());
}

// A part's frame relative to the body's unscaled frame, from local values only, so that
// it comes out bit for bit the same while nothing between them changes.
Mat4 relativeMatrix(const Transform& part, const Transform& body) {
    // The body's scale goes outermost because Bullet's frame has none: a part at local x = 2 under
    // a body scaled by 3 lands at x = 6.
    const Mat4 scale = glm::scale(Mat4(1.f), body.lossyScale());
    if (&part == &body) return scale;
    Mat4 m = localMatrix(part);
    for (const Transform* t = part.parent(); t && t != &body; t = t->parent()) m = localMatrix(*t) * m;
    return scale * m;
}

Quat relativeRotation(const Transform& part, const Transform& body) {
    Quat q = kIdentity;
    for (const Transform* t = &part; t && t != &body; t = t->parent()) q = t->localRotation() * q;
    return q;
}

// Volume of the bounding box, not of the shape: a sphere of radius 0.5 counts as 1. The floor
// keeps a flat shape's weight above zero.
float boundsVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    return std::max(size.x() * size.y() * size.z(), 1e-9f);
}

}  // namespace

// No motion state is given, so poses pass only through the body's world transform.
Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::setMass(float kilograms) {
    // Bullet takes a mass of zero for an immovable body, hence the floor of one gram.
    mass_ = std::max(kilograms, 1e-3f);
    if (physics_) physics_->markStale(*this);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (physics_) physics_->markStale(*this);
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    body_->setAngularFactor(freeze ? 0.f : 1.f);
    // The zero factor stops new turning only; spin the body already has must be cleared.
    if (freeze) body_->setAngularVelocity(btVector3(0, 0, 0));
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
    // The first call counts even when the value matches, since it ends the automatic centre.
    if (centerOfMassSet_ && glm::length(local - centerOfMass_) < kCenterOfMassTolerance) return;
    centerOfMassSet_ = true;
    centerOfMass_ = local;
    if (physics_) physics_->markStale(*this);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    const Pose pose = objectPose();
    return pose.position + pose.rotation * centerOfMass_;
}

Vec3 Rigidbody::velocity() const { return toVec3(body_->getLinearVelocity()); }

void Rigidbody::setVelocity(const Vec3& metresPerSecond) {
    body_->setLinearVelocity(toBt(metresPerSecond));
    // Setting zero does not wake the body, so code that does so on each step lets it sleep.
    if (inWorld_ && dynamic() && metresPerSecond != Vec3(0.f)) body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return toVec3(body_->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(const Vec3& radiansPerSecond) {
    // The factor is zero while rotation is frozen, so no spin can be set then.
    body_->setAngularVelocity(toBt(radiansPerSecond) * body_->getAngularFactor());
    if (inWorld_ && dynamic() && radiansPerSecond != Vec3(0.f)) body_->activate(true);
}

void Rigidbody::sleep() {
    if (!inWorld_ || kinematic_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    if (inWorld_ && dynamic()) body_->activate(true);
}

bool Rigidbody::isSleeping() const {
    return inWorld_ && dynamic() && body_->getActivationState() == ISLAND_SLEEPING;
}

Pose Rigidbody::interpolatedPose() const {
    const Pose now = objectPose();
    if (interpolation_ == Interpolation::None || !inWorld_ || kinematic_) return now;
    // Moved by game code since the last step: that pose stands until the next one.
    if (now.position != writtenPosition_ || now.rotation != writtenRotation_) return now;
    // The drawn pose trails the simulation: from x = 2 to x = 4 with a fraction of 0.25, it is
    // 2.5.
    const float f = world().time().fixedStepFraction();
    return {glm::mix(previous_.position, current_.position, f),
            slerp(previous_.rotation, current_.rotation, f)};
}

void Rigidbody::onEnable() {
    physics_ = &world().module<PhysicsWorld>();
    physics_->add(*this);
}

void Rigidbody::onDisable() {
    // removeFromWorld() works through physics_, so the pointer is cleared last.
    if (physics_) physics_->remove(*this);
    physics_ = nullptr;
}

Pose Rigidbody::objectPose() const { return {transform().position(), transform().rotation()}; }

Pose Rigidbody::simulatedPose() const {
    const btTransform& t = body_->getWorldTransform();
    const Quat rotation = bullet::toQuat(t.getRotation());
    // Undoes the shift made in rebuild(): with the centre at (0, 1, 0), no rotation and a Bullet
    // origin at y = 5, the object is at y = 4.
    return {toVec3(t.getOrigin()) - rotation * centerOfMass_, rotation};
}

Collider* Rigidbody::part(int index) const {
    if (parts_.empty()) return nullptr;
    // An index out of range, such as -1, gives the first part.
    return index >= 0 && index < static_cast<int>(parts_.size()) ? parts_[index] : parts_.front();
}

bool Rigidbody::partsMoved() const {
    // After detachAll() the placements are empty, so a body that still has parts counts as moved.
    if (partPlacements_.size() != parts_.size()) return true;
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (relativeMatrix(parts_[i]->transform(), transform()) != partPlacements_[i]) return true;
    return false;
}

void Rigidbody::rebuild() {
    const bool wasInWorld = inWorld_;
    // This comes before tagBody() below, because removal looks up the index by the layers still
    // tagged on the body.
    removeFromWorld();
    detachAll();
    std::vector<Pose> placed;
    Vec3 weighted(0.f);
    float volume = 0.f;
    LayerMask layers = layerBit(gameObject().layer());
    for (Collider* part : parts_) {
        const Vec3 scale = glm::abs(part->transform().lossyScale());
        // A shape is reused while its scale stays the same; mirrored scales count as positive.
        if (!part->shape_ || scale != part->shapeScale_) {
            part->shape_ = part->makeShape(scale, true);
            part->shapeScale_ = scale;
        }
        const Mat4 m = relativeMatrix(part->transform(), transform());
        partPlacements_.push_back(m);
        placed.push_back({Vec3(m * Vec4(part->center(), 1.f)), relativeRotation(part->transform(), transform())});
        const float v = boundsVolume(*part->shape_);
        weighted += placed.back().position * v;
        volume += v;
        layers |= layerBit(part->layer_);
    }
    // Volumes 1 and 3 at x = 0 and x = 4 give x = 3. The volume is zero only without parts.
    if (!centerOfMassSet_) centerOfMass_ = volume > 0.f ? weighted / volume : Vec3(0.f);
    // A second pass, as the centre is known only once all parts are measured. Children go in the
    // order of parts_, which part() indexes.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Pose local{placed[i].position - centerOfMass_, placed[i].rotation};
        compound_->addChildShape(toBt(local), parts_[i]->shape_.get());
    }
    compound_->recalculateLocalAabb();

    if (kinematic_) {
        body_->setMassProps(0.f, btVector3(0, 0, 0));
        body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet must not put a kinematic body to sleep, or it would stop following its poses.
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass_, inertia);
        else inertia = btVector3(1, 1, 1) * (0.1f * mass_);  // a 0.5 m ball, for a body with no shape
        body_->setMassProps(mass_, inertia);
        body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced, because setActivationState() does not leave DISABLE_DEACTIVATION, which a body
        // that was kinematic still has.
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0.f);
    }
    body_->setAngularFactor(freezeRotation_ ? 0.f : 1.f);
    body_->updateInertiaTensor();

    // Fast bodies sweep a sphere a little smaller than themselves, so they do not tunnel.
    btVector3 lo, hi;
    compound_->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    const float smallest = compound_->getNumChildShapes() > 0 ? half[half.minAxis()] : 0.f;
    // Bounds of 4 by 1 by 2 m give a threshold of 0.5 m a step and a sphere of radius 0.25. Zero
    // turns the sweep off.
    body_->setCcdMotionThreshold(smallest);
    body_->setCcdSweptSphereRadius(0.5f * smallest);

    const Pose pose = objectPose();
    btTransform frame = toBt(pose);
    frame.setOrigin(frame * toBt(centerOfMass_));
    body_->setWorldTransform(frame);
    // Both transforms are set, so Bullet reads no velocity from the change of place.
    body_->setInterpolationWorldTransform(frame);
    if (kinematic_) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Tagged before being added, since the broadphase reads motion and layers while it creates the
    // proxy.
    CollisionFilter::tagBody(*body_, *this,
                             kinematic_ ? CollisionFilter::Motion::Kinematic : CollisionFilter::Motion::Dynamic,
                             layers);
    physics_->dynamics().addRigidBody(body_.get());
    physics_->index_.add(*body_, layers);
    inWorld_ = true;
    // A body rebuilt where it stands keeps its last steps for interpolation.
    if (!wasInWorld) remember(pose);
}

void Rigidbody::remember(const Pose& pose) {
    // With both poses equal, a placed body is drawn where it is and does not slide there from its
    // old place.
    previous_ = current_ = pose;
    writtenPosition_ = pose.position;
    writtenRotation_ = pose.rotation;
}

void Rigidbody::placeFromTransform() {
    if (!inWorld_) return;
    const Pose pose = objectPose();
    // An exact match means nobody moved the object since the last step, so Bullet's own pose and
    // sleep state stand.
    if (pose.position == writtenPosition_ && pose.rotation == writtenRotation_) return;
    btTransform frame = toBt(pose);
    frame.setOrigin(frame * toBt(centerOfMass_));
    if (kinematic_) {
        // Bullet takes the kinematic velocity from the last pose to this one.
        if (glm::length(pose.position - writtenPosition_) > kTeleportDistance)
            body_->setInterpolationWorldTransform(frame);
        body_->setWorldTransform(frame);
        writtenPosition_ = pose.position;
        writtenRotation_ = pose.rotation;
        return;
    }
    body_->setWorldTransform(frame);
    body_->setInterpolationWorldTransform(frame);
    // A sleeping body would otherwise hang at its new place without falling.
    body_->activate(true);
    remember(pose);
}

void Rigidbody::writeBack() {
    if (!inWorld_ || kinematic_) return;
    // Shifted even for a sleeping body, so that its two poses become equal and it is drawn at
    // rest.
    previous_ = current_;
    if (body_->isActive()) {
        const Pose pose = simulatedPose();
        transform().setPositionAndRotation(pose.position, pose.rotation);
    }
    // Read back from the Transform, not taken from the simulated pose: passing through parents can
    // round it, and the exact comparisons would then take the difference for a move by game code.
    current_ = objectPose();
    writtenPosition_ = current_.position;
    writtenRotation_ = current_.rotation;
}

void Rigidbody::detach(Collider& part) {
    std::erase(parts_, &part);
    part.inCompound_ = false;
    // The compound holds plain pointers to the parts' shapes, so the part's shape must be out
    // before it can go.
    detachAll();
}

void Rigidbody::detachAll() {
    // Taken from the end, so that no remaining child changes its index.
    while (compound_->getNumChildShapes() > 0)
        compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    partPlacements_.clear();
}

void Rigidbody::removeFromWorld() {
    if (!inWorld_) return;
    physics_->dynamics().removeRigidBody(body_.get());
    // The layers come from the tag, as the object's own layer may have changed since it was added.
    physics_->index_.remove(*body_, CollisionFilter::layersOf(*body_));
    inWorld_ = false;
}

}  // namespace engine
