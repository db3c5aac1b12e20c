#pragma once
// The physics adapter: Bullet simulates, the engine's components say what.
//
// - Each enabled Rigidbody is one Bullet body. Its shape is a compound of the solid
//   colliders that belong to it; Bullet's frame for it sits at the centre of mass, and
//   the object's pose is that frame moved back by the centre of mass.
// - Static colliders, trigger volumes and character controllers are Bullet objects of
//   their own. A trigger on a body rides with it and never pushes anything. A trigger
//   made of boxes learns what is inside it from an exact overlap test of the boxes, with
//   no contact points (TriggerDispatcher); static colliders sit in trees of their own,
//   by layer, that only what can pair with them looks in (StaticBroadphase).
// - Changing a component (enabling it, a size, the trigger flag, mass, kinematic, centre
//   of mass) only marks it stale; the next step or cast rebuilds what is stale.
// - A fixed step: rebuild what is stale; take from the Transforms the poses of kinematic
//   bodies, of moved static colliders and of dynamic bodies that game code moved; wheels
//   push their bodies; Bullet steps once; dynamic bodies write their poses back to their
//   Transforms; then the trigger and collision calls go out.
// - So Transforms always hold the pose of the last step, which is what game code reads.
//   An interpolated body also keeps its pose of the step before, and rendering asks
//   drawnMatrix() for the pose between the two at Time::fixedStepFraction().
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/DrawnPose.h"
#include "engine/core/Module.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerIndex.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btConstraintSolver;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;

namespace engine {

class CharacterController;
class Collider;
class CollisionFilter;
class ConfigurableJoint;
class ContactTracker;
class Rigidbody;
class StaticBroadphase;
class Transform;
class TriggerDispatcher;
class WheelCollider;

class PhysicsWorld : public Module, public DrawnPose {
public:
    static constexpr FrameStage kStage = FrameStage::Physics;
    // Casts reach at most this far, metres.
    static constexpr float kMaxCastDistance = 100000.f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void fixedStep(float dt) override;

    Vec3 gravity() const;  // m/s²
    void setGravity(const Vec3& gravity);

    // The layer collision matrix: colliders on layers a and b pass through each other and
    // raise no calls. Wheels and character controllers follow it too.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;
    // Whether ray and sphere casts see trigger volumes; they do not unless asked.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit);

    // The nearest collider on the masked layers along the ray. Colliders the ray starts
    // inside are not seen. `direction` need not be unit length; distances are metres.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kMaxCastDistance,
                                      LayerMask layerMask = kAllLayers);
    struct Ray {
        Vec3 origin{0.f};
        Vec3 direction{0.f, 0.f, 1.f};
        float maxDistance = kMaxCastDistance;
    };
    // The first of `rays`, in order, that meets a collider on the masked layers, and its
    // hit as raycast() gives it. For many short rays a frame against layers that hold few
    // colliders (up to LayerIndex::kFew each): those are looked at directly, once for the
    // whole bundle, and boxes are met by an exact test of their own; on layers holding
    // more, each ray walks the scene as raycast() does.
    std::optional<RaycastHit> raycastFirst(std::span<const Ray> rays, LayerMask layerMask);
    // The same for a sphere of `radius` metres swept from `origin`; colliders it starts
    // inside are not seen.
    std::optional<RaycastHit> sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance = kMaxCastDistance,
                                         LayerMask layerMask = kAllLayers);

    // Where to draw `transform` now: its world matrix, carried between the last two steps
    // by the nearest interpolated dynamic body it is on or under.
    Mat4 drawnMatrix(const Transform& transform) const override;

private:
    // Ray (no shape) and sphere casts alike: checks, reach, filter, and the hit as callers see it.
    std::optional<RaycastHit> cast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   LayerMask layerMask, const btConvexShape* shape);
    friend class CharacterController;
    friend class Collider;
    friend class ConfigurableJoint;
    friend class Rigidbody;
    friend class WheelCollider;

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    LayerMask layersMeeting(int layer) const;
    // Brings Bullet up to date with every stale component.
    void sync();
    void checkForMovedParts();
    void placeStandalone();
    void runWheels(float dt);
    void writeBack();

    void add(Collider& collider);
    void remove(Collider& collider);
    void markStale(Collider& collider);
    void resolve(Collider& collider);
    void addObject(Collider& collider);
    void removeObject(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void markStale(Rigidbody& body);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);
    void add(ConfigurableJoint& joint);
    void remove(ConfigurableJoint& joint);
    void markStale(ConfigurableJoint& joint);
    static Rigidbody* nearestBody(GameObject& object);
    template <class T>
    static void markOnce(T& item, std::vector<T*>& stale);
    template <class T>
    static void unmark(T& item, std::vector<T*>& stale);
    // Re-homes the colliders and wheels under `object` at the next sync.
    void reattachBelow(GameObject& object);
    // Wakes the bodies touching a static object that moves or goes away.
    void wakeTouching(const btCollisionObject& object);
    // The Bullet objects on `layers` again through the broadphase, after a rule of pairing
    // between those layers changed.
    void refilter(LayerMask layers);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<TriggerDispatcher> dispatcher_;
    std::unique_ptr<CollisionFilter> filter_;  // outlives the broadphase and the world that call it
    std::unique_ptr<StaticBroadphase> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<ContactTracker> contacts_;
    LayerIndex index_;
    std::vector<const btCollisionObject*> near_;  // raycastFirst's objects, kept for their room

    std::vector<Rigidbody*> bodies_;
    std::unordered_map<const Transform*, Rigidbody*> bodyAt_;
    std::vector<Collider*> standalone_;  // colliders with a Bullet object of their own
    std::vector<ConfigurableJoint*> joints_;
    std::vector<Collider*> staleColliders_;
    std::vector<Rigidbody*> staleBodies_;
    std::vector<WheelCollider*> staleWheels_;
    std::vector<ConfigurableJoint*> staleJoints_;
    std::uint64_t nextSerial_ = 1;
    bool queriesHitTriggers_ = false;
};

}  // namespace engine
