/*
 * Keeps a Bullet world in step with the engine's components, and runs its fixed step and its ray
 * and sphere queries. Most changes just mark a component stale; sync settles them before a step or
 * a query, in an order that matters, as resolving colliders marks bodies and rebuilding bodies
 * marks joints. A resolved collider is either part of its body's compound or owns a Bullet object
 * and is listed in standalone_. The lists hold plain pointers, so a component has to be removed
 * before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <limits>

#include <glm/common.hpp>

#include <glm/gtc/matrix_transform.hpp>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StaticBroadphase.h"
#include "engine/physics/TriggerDispatcher.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

using bullet::toBt;
using bullet::toVec3;

constexpr float kGravity = 9.81f;  // m/s²
// Rounds in which a body's tyres take turns to push, each against what the others did.
constexpr int kTyreRounds = 8;

bool validLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

// The enabled body on the object or its nearest ancestor.
Rigidbody* PhysicsWorld::nearestBody(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        for (Rigidbody* body : t->gameObject().getComponents<Rigidbody>())
            if (body->registered()) return body;
    return nullptr;
}

// stale_ mirrors membership of the list, so marking an item ten times queues it once. Whoever
// takes an item off the list must clear the flag, or it can never be queued again.
template <class T>
void PhysicsWorld::markOnce(T& item, std::vector<T*>& stale) {
    if (item.stale_) return;
    item.stale_ = true;
    stale.push_back(&item);
}

// For items that are going away: left in the list, the plain pointer would be followed by the next
// sync.
template <class T>
void PhysicsWorld::unmark(T& item, std::vector<T*>& stale) {
    if (!item.stale_) return;
    item.stale_ = false;
    std::erase(stale, &item);
}

// Bullet keeps plain pointers to the dispatcher, broadphase, solver and configuration, so these
// have to outlive dynamics_.
PhysicsWorld::PhysicsWorld(World& world)
    : Module(world),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<TriggerDispatcher>(configuration_.get())),
      filter_(std::make_unique<CollisionFilter>()),
      broadphase_(std::make_unique<StaticBroadphase>(*filter_)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())),
      contacts_(std::make_unique<ContactTracker>()) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(btVector3(0, -kGravity, 0));
    // Static colliders sleep; the adapter updates their bounds itself when they move.
    dynamics_->setForceUpdateAllAabbs(false);
    world_.setDrawnPose(this);
}

PhysicsWorld::~PhysicsWorld() { world_.setDrawnPose(nullptr); }

Vec3 PhysicsWorld::gravity() const { return toVec3(dynamics_->getGravity()); }

void PhysicsWorld::setGravity(const Vec3& gravity) {
    // Bullet hands the new gravity only to awake bodies.
    for (Rigidbody* body : bodies_) body->wakeUp();
    dynamics_->setGravity(toBt(gravity));
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::error("ignoreLayerCollision: layers are 0 to 31, not " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    // Refiltering takes objects out of Bullet and puts them back, so it is not done when nothing
    // changes.
    if (getIgnoreLayerCollision(a, b) == ignore) return;
    filter_->setMeet(a, b, !ignore);
    refilter(layerBit(a) | layerBit(b));
}

// A pair with a layer out of range counts as not ignored.
bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const {
    return validLayer(a) && validLayer(b) && !(filter_->meeting(a) & layerBit(b));
}

// The setting lives in two places, the query filter and the broadphase, and both have to change
// together.
void PhysicsWorld::setQueriesHitTriggers(bool hit) {
    queriesHitTriggers_ = hit;
    broadphase_->setRaysSeeTriggers(hit);
}

LayerMask PhysicsWorld::layersMeeting(int layer) const {
    return validLayer(layer) ? filter_->meeting(layer) : 0;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, LayerMask layerMask) {
    return cast(origin, direction, maxDistance, layerMask, nullptr);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const Vec3& origin, float radius,
                                                   const Vec3& direction, float maxDistance,
                                                   LayerMask layerMask) {
    // Written this way round, the test also sends a NaN radius to the plain ray.
    if (!(radius > 0.f)) return raycast(origin, direction, maxDistance, layerMask);
    const btSphereShape sphere(radius);
    return cast(origin, direction, maxDistance, layerMask, &sphere);
}

// Shared by rays and sweeps; a null shape means a ray. The direction need not have unit length,
// but one near zero, or a distance that is not positive, hits nothing.
std::optional<RaycastHit> PhysicsWorld::cast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             LayerMask layerMask, const btConvexShape* shape) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.f)) return std::nullopt;
    // Brings in shapes and bodies still waiting to be rebuilt, which the query would otherwise
    // miss. It does not place colliders that have merely moved; placeStandalone does that in the
    // step.
    sync();
    const float reach = std::min(maxDistance, kMaxCastDistance);
    QueryFilter filter;
    filter.layers = layerMask;
    filter.hitTriggers = queriesHitTriggers_;
    // A swept shape ignores what it starts inside; a ray has no inside to start in.
    filter.skipStartOverlaps = shape != nullptr;
    const Vec3 to = origin + direction / length * reach;
    const auto hit = shape ? castShape(*dynamics_, *shape, origin, to, filter) : castRay(*dynamics_, origin, to, filter);
    if (!hit) return std::nullopt;
    // The fraction runs along the clipped segment: with a reach of 10, 0.25 means 2.5 metres,
    // whatever the length of direction.
    return RaycastHit{hit->fraction * reach, hit->point, hit->normal, hit->collider,
                      hit->collider->attachedRigidbody()};
}

// Returns the hit of the earliest ray in the list that meets something, not the nearest hit of
// all. When the masked layers are listed, it puts one box around all the rays, collects the
// objects touching it and tests each ray against those few. A single crowded layer in the mask
// sends each ray through the tree instead.
std::optional<RaycastHit> PhysicsWorld::raycastFirst(std::span<const Ray> rays, LayerMask layerMask) {
    sync();
    if (!index_.listed(layerMask)) {
        for (const Ray& ray : rays)
            if (auto hit = raycast(ray.origin, ray.direction, ray.maxDistance, layerMask)) return hit;
        return std::nullopt;
    }
    // Refuses the same rays as cast does, so both ways through raycastFirst skip the same ones.
    auto segment = [](const Ray& ray, Vec3& to) {
        const float length = glm::length(ray.direction);
        if (!(length > 1e-6f) || !(ray.maxDistance > 0.f)) return false;
        to = ray.origin + ray.direction / length * std::min(ray.maxDistance, kMaxCastDistance);
        return true;
    };
    // Starts inside out, so the first usable ray sets both corners.
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Ray& ray : rays) {
        Vec3 to;
        if (!segment(ray, to)) continue;
        lo = glm::min(lo, glm::min(ray.origin, to));
        hi = glm::max(hi, glm::max(ray.origin, to));
    }
    near_.clear();
    const btVector3 low = toBt(lo), high = toBt(hi);
    // Each turn handles the lowest set bit and then clears it: a mask of binary 1010 visits layers
    // 1 and 3.
    for (LayerMask left = layerMask; left != 0; left &= left - 1)
        for (const btCollisionObject* object : index_.objects(std::countr_zero(left))) {
            if (!boundsTouch(*object, low, high)) continue;
            // An object on several of the masked layers is listed under each of them.
            const LayerMask masked = CollisionFilter::layersOf(*object) & layerMask;
            // masked & (masked - 1) is zero for a single bit, so the search through near_ is
            // spared for objects on one masked layer.
            if ((masked & (masked - 1)) != 0 && std::find(near_.begin(), near_.end(), object) != near_.end()) continue;
            near_.push_back(object);
        }
    if (near_.empty()) return std::nullopt;
    QueryFilter filter;
    filter.layers = layerMask;
    filter.hitTriggers = queriesHitTriggers_;
    for (const Ray& ray : rays) {
        Vec3 to;
        if (!segment(ray, to)) continue;
        if (const auto hit = castRayAmong(near_, ray.origin, to, filter))
            return RaycastHit{hit->fraction * glm::distance(ray.origin, to), hit->point, hit->normal, hit->collider,
                              hit->collider->attachedRigidbody()};
    }
    return std::nullopt;
}

// Finds the nearest registered body at or above the transform and applies that body's drawing
// shift, so whatever hangs below a body is drawn moving rigidly with it. The drawnApart flag
// spares most transforms the map lookup. A body that is kinematic or not interpolated ends the
// search with the true matrix.
Mat4 PhysicsWorld::drawnMatrix(const Transform& transform) const {
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (!t->drawnApart()) continue;
        const auto found = bodyAt_.find(t);
        if (found == bodyAt_.end()) continue;
        const Rigidbody& body = *found->second;
        if (body.interpolation() == Rigidbody::Interpolation::None || body.isKinematic())
            return transform.localToWorld();
        Rigidbody::DrawnShift& shift = body.drawnShift_;
        const std::uint64_t frame = world_.time().frameCount(), step = world_.time().fixedStepCount();
        const std::uint64_t pose = body.transform().poseVersion();
        // The shift is worked out once and shared by everything below the body, until the frame,
        // the fixed step or the body's pose version changes.
        if (shift.frame != frame || shift.step != step || shift.pose != pose) {
            const Pose drawn = body.interpolatedPose();
            const Pose now = body.objectPose();
            const Mat4 from = glm::translate(Mat4(1.f), now.position) * glm::mat4_cast(now.rotation);
            const Mat4 to = glm::translate(Mat4(1.f), drawn.position) * glm::mat4_cast(drawn.rotation);
            // Undoes the current pose, then applies the drawn one. With no rotation, a body at x =
            // 10 drawn at 9.5 gives a shift of -0.5, so a child at 12 is drawn at 11.5.
            shift = {frame, step, pose, to * glm::inverse(from)};
        }
        return shift.matrix * transform.localToWorld();
    }
    return transform.localToWorld();
}

// --- the step -----------------------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    // Has to come before sync, which rebuilds what it marks in this same step.
    checkForMovedParts();
    sync();
    for (Rigidbody* body : bodies_) body->placeFromTransform();
    placeStandalone();
    runWheels(dt);
    // Saved after the wheels have pushed and before the solver acts; ContactTracker reports
    // impacts from these values.
    for (Rigidbody* body : bodies_) body->velocityBeforeStep_ = body->velocity();
    // With zero substeps Bullet takes one step of exactly dt and keeps no clock of its own.
    dynamics_->stepSimulation(dt, 0);
    for (Rigidbody* body : bodies_) body->writeBack();
    // Listeners may change the scene, so they are called after the loops over bodies_ and once the
    // results are written back.
    contacts_->afterStep(*dispatcher_);
}

// Marks what needs a new shape, not just a new place. For standalone colliders the cheap version
// test comes first, then the matrix, then the scale; one that moved without a change of scale is
// left to placeStandalone.
void PhysicsWorld::checkForMovedParts() {
    for (Rigidbody* body : bodies_)
        if (body->inWorld() && !body->stale_ && body->partsMoved()) markStale(*body);
    for (Collider* c : standalone_)
        if (c->transform().poseVersion() != c->placedVersion_ &&
            c->transform().localToWorld() != c->placedFrom_ &&
            glm::abs(c->transform().lossyScale()) != c->shapeScale_)
            markStale(*c);
}

void PhysicsWorld::placeStandalone() {
    // Only what moved since it was placed is looked at, so static scenery costs nothing.
    for (Collider* c : standalone_) {
        const Transform& t = c->transform();
        if (t.poseVersion() == c->placedVersion_) continue;
        // The version can go up while the matrix ends as it was. The new version is still
        // recorded, so the matrix is not compared again next step.
        const bool same = t.localToWorld() == c->placedFrom_;
        c->placedVersion_ = t.poseVersion();
        if (same) continue;
        const bool isStatic = CollisionFilter::motionOf(*c->object_) == CollisionFilter::Motion::Static;
        // Done before the move, while the contacts are still known: a body asleep on a floor would
        // otherwise stay hanging when the floor goes.
        if (isStatic) wakeTouching(*c->object_);
        c->object_->setWorldTransform(btTransform(toBt(t.rotation()), toBt(t.transformPoint(c->center()))));
        c->placedFrom_ = t.localToWorld();
        if (isStatic) dynamics_->updateSingleAabb(c->object_.get());
    }
}

// Works in passes over all the wheels rather than wheel by wheel. suspend needs the number of
// wheels on the ground, so each wheel probes first; grip then takes turns, 32 calls for four
// wheels, and roll comes last. Sleeping bodies are skipped unless a motor wakes them.
void PhysicsWorld::runWheels(float dt) {
    for (Rigidbody* body : bodies_) {
        if (body->wheels_.empty() || !body->inWorld() || body->isKinematic()) continue;
        // A motor held against something keeps the body awake, so it goes once it can.
        for (WheelCollider* wheel : body->wheels_)
            if (wheel->motorTorque() != 0.f) body->wakeUp();
        if (!body->body_->isActive()) continue;
        int grounded = 0;
        for (WheelCollider* wheel : body->wheels_) {
            wheel->probe();
            grounded += wheel->isGrounded() ? 1 : 0;
        }
        for (WheelCollider* wheel : body->wheels_) wheel->suspend(dt, grounded);
        for (int round = 0; round < kTyreRounds; ++round)
            for (WheelCollider* wheel : body->wheels_) wheel->grip();
        for (WheelCollider* wheel : body->wheels_) wheel->roll(dt);
    }
}

// --- keeping Bullet up to date --------------------------------------------------------

void PhysicsWorld::sync() {
    // Colliders first (they say which bodies are stale), then wheels, bodies, and the
    // joints of the bodies rebuilt.
    while (!staleColliders_.empty()) {
        Collider* c = staleColliders_.back();
        staleColliders_.pop_back();
        // Cleared before resolve, so a collider marked again during it goes back on the list and
        // is handled by this same loop.
        c->stale_ = false;
        resolve(*c);
    }
    while (!staleWheels_.empty()) {
        WheelCollider* wheel = staleWheels_.back();
        staleWheels_.pop_back();
        wheel->stale_ = false;
        Rigidbody* body = nearestBody(wheel->gameObject());
        // A wheel whose body is unchanged keeps its place in that body's list; otherwise it leaves
        // the old list before joining the new one.
        if (body == wheel->body_) continue;
        if (wheel->body_) std::erase(wheel->body_->wheels_, wheel);
        wheel->body_ = body;
        if (body) body->wheels_.push_back(wheel);
    }
    // The list is moved out first, so bodies marked during a rebuild wait for the next sync and do
    // not disturb this loop.
    const std::vector<Rigidbody*> rebuilt = std::move(staleBodies_);
    staleBodies_.clear();
    for (Rigidbody* body : rebuilt) {
        body->stale_ = false;
        body->rebuild();
        // A constraint refers to the Bullet bodies it joins, so a joint that uses a rebuilt body
        // has to be rebuilt after it.
        for (ConfigurableJoint* joint : joints_)
            if (joint->uses(*body)) markStale(*joint);
    }
    const std::vector<ConfigurableJoint*> joints = std::move(staleJoints_);
    staleJoints_.clear();
    for (ConfigurableJoint* joint : joints) {
        joint->stale_ = false;
        joint->rebuild();
    }
}

void PhysicsWorld::add(Collider& collider) {
    // A collider that is added again gets a new, higher number, and so a new place in the order of
    // contact calls.
    collider.serial_ = nextSerial_++;
    markStale(collider);
}

// The Bullet object goes before shape_ is freed, since it points at the shape. A collider in a
// compound leaves its body to be rebuilt. forget comes last because it calls listeners, which
// should find the collider already out of the world.
void PhysicsWorld::remove(Collider& collider) {
    unmark(collider, staleColliders_);
    removeObject(collider);
    if (collider.inCompound_) {
        collider.body_->detach(collider);
        markStale(*collider.body_);
    }
    collider.body_ = nullptr;
    collider.shape_.reset();
    contacts_->forget(collider);
}

void PhysicsWorld::markStale(Collider& collider) { markOnce(collider, staleColliders_); }

// Decides afresh where the collider belongs: it leaves its old compound or object, then joins the
// nearest body's compound if it is solid, or gets its own object if it is a trigger, stands alone
// or has no body. A solid part moved from one body to another marks both for a rebuild.
void PhysicsWorld::resolve(Collider& collider) {
    collider.layer_ = collider.gameObject().layer();
    Rigidbody* body = collider.standsAlone() ? nullptr : nearestBody(collider.gameObject());
    if (collider.inCompound_) {
        collider.body_->detach(collider);
        markStale(*collider.body_);
    }
    removeObject(collider);
    collider.body_ = body;
    collider.shape_.reset();
    if (body && !collider.isTrigger()) {
        body->parts_.push_back(&collider);
        collider.inCompound_ = true;
        markStale(*body);
    } else {
        addObject(collider);
    }
}

// Gives the collider its own Bullet object. The shape is built from the absolute scale, so a
// mirrored scale of -2 counts as 2.
void PhysicsWorld::addObject(Collider& collider) {
    const Transform& t = collider.transform();
    collider.shapeScale_ = glm::abs(t.lossyScale());
    collider.shape_ = collider.makeShape(collider.shapeScale_, false);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    // A trigger under a body is kinematic, as it follows that body about; a bodyless collider that
    // does not stand alone, such as a plain floor, is static.
    const bool moving = collider.standsAlone() || collider.body_;
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    object->setWorldTransform(btTransform(toBt(t.rotation()), toBt(t.transformPoint(collider.center()))));
    // Records the pose just used, so that placeStandalone leaves the object alone until the
    // transform changes.
    collider.placedFrom_ = t.localToWorld();
    collider.placedVersion_ = t.poseVersion();
    CollisionFilter::tagCollider(*object, collider,
                                 moving ? CollisionFilter::Motion::Kinematic : CollisionFilter::Motion::Static,
                                 collider.isTrigger(), layerBit(collider.layer_));
    // The filter is asked about pairs as the object goes in, so its tag, flags and transform have
    // to be set by now.
    dynamics_->addCollisionObject(object.get());
    index_.add(*object, layerBit(collider.layer_));
    collider.object_ = std::move(object);
    standalone_.push_back(&collider);
}

void PhysicsWorld::removeObject(Collider& collider) {
    if (!collider.object_) return;
    // The contacts are lost once the object leaves, so whatever rests on it is woken first.
    if (CollisionFilter::motionOf(*collider.object_) == CollisionFilter::Motion::Static)
        wakeTouching(*collider.object_);
    dynamics_->removeCollisionObject(collider.object_.get());
    // Uses the layers tagged on the object, not collider.layer_, which resolve has already
    // updated: an object added on layer 3 must leave layer 3 even if the collider is now on 5.
    index_.remove(*collider.object_, CollisionFilter::layersOf(*collider.object_));
    collider.object_.reset();
    std::erase(standalone_, &collider);
}

void PhysicsWorld::add(Rigidbody& body) {
    bodies_.push_back(&body);
    bodyAt_[&body.transform()] = &body;
    body.transform().setDrawnApart(true);
    markStale(body);
    // Colliders and wheels below may so far have belonged to a body higher up, or to none, so they
    // look for their nearest body again at the next sync.
    reattachBelow(body.gameObject());
    for (ConfigurableJoint* joint : joints_)
        if (joint->uses(body)) markStale(*joint);
}

void PhysicsWorld::remove(Rigidbody& body) {
    std::erase(bodies_, &body);
    bodyAt_.erase(&body.transform());
    body.transform().setDrawnApart(false);
    unmark(body, staleBodies_);
    for (ConfigurableJoint* joint : joints_) {
        if (!joint->uses(body)) continue;
        // The constraint must go while the Bullet body it refers to still exists. Clearing
        // configured_ tells the joint that its stored frames no longer match a connection.
        joint->removeConstraint();
        joint->configured_ = false;
        markStale(*joint);
    }
    body.removeFromWorld();
    // The parts are cut loose by hand, so that resolve does not try to detach them from this body
    // later. The next sync gives each a body further up or an object of its own.
    for (Collider* part : body.parts_) {
        part->inCompound_ = false;
        part->body_ = nullptr;
        markStale(*part);
    }
    body.parts_.clear();
    body.detachAll();
    // Colliders with their own object keep it until the next sync, but must drop their pointer to
    // the body now.
    for (Collider* c : standalone_)
        if (c->body_ == &body) {
            c->body_ = nullptr;
            markStale(*c);
        }
    for (WheelCollider* wheel : body.wheels_) {
        // Cleared so that sync does not reach into the departed body's wheel list.
        wheel->body_ = nullptr;
        markOnce(*wheel, staleWheels_);
    }
    body.wheels_.clear();
}

void PhysicsWorld::markStale(Rigidbody& body) { markOnce(body, staleBodies_); }

// Components with no physics_ are not registered here and are passed over; adding them later marks
// them anyway.
void PhysicsWorld::reattachBelow(GameObject& object) {
    for (Collider* c : object.getComponentsInChildren<Collider>())
        if (c->physics_) markStale(*c);
    for (WheelCollider* wheel : object.getComponentsInChildren<WheelCollider>())
        if (wheel->physics_) markOnce(*wheel, staleWheels_);
}

void PhysicsWorld::add(WheelCollider& wheel) {
    markOnce(wheel, staleWheels_);
}

void PhysicsWorld::remove(WheelCollider& wheel) {
    unmark(wheel, staleWheels_);
    if (wheel.body_) std::erase(wheel.body_->wheels_, &wheel);
    wheel.body_ = nullptr;
}

void PhysicsWorld::add(ConfigurableJoint& joint) {
    joints_.push_back(&joint);
    markStale(joint);
}

void PhysicsWorld::remove(ConfigurableJoint& joint) {
    std::erase(joints_, &joint);
    unmark(joint, staleJoints_);
    joint.removeConstraint();
}

void PhysicsWorld::markStale(ConfigurableJoint& joint) { markOnce(joint, staleJoints_); }

// Finds neighbours through the current contact manifolds, so it has to run before the object is
// moved or removed.
void PhysicsWorld::wakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getBody0() == &object) const_cast<btCollisionObject*>(m->getBody1())->activate();
        else if (m->getBody1() == &object) const_cast<btCollisionObject*>(m->getBody0())->activate();
    }
}

// Pairs already in Bullet's cache were let in under the old rule, so each object concerned is
// taken out and put back to have its pairs tested again. index_ needs no change, as the objects
// stay on their layers.
void PhysicsWorld::refilter(LayerMask layers) {
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld() || !(CollisionFilter::layersOf(*body->body_) & layers)) continue;
        dynamics_->removeRigidBody(body->body_.get());
        dynamics_->addRigidBody(body->body_.get());
    }
    for (Collider* c : standalone_) {
        if (!(CollisionFilter::layersOf(*c->object_) & layers)) continue;
        dynamics_->removeCollisionObject(c->object_.get());
        dynamics_->addCollisionObject(c->object_.get());
    }
}

}  // namespace engine
