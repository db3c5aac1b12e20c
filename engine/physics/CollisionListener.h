#pragma once
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0.f};   // world, metres
    Vec3 normal{0.f};  // points from the other collider towards this one
    float separation = 0.f;  // metres, negative while penetrating
};

// A collision as one side sees it. The pointers are valid during the call.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body; none when it is static
    Vec3 relativeVelocity{0.f};      // m/s, the other's velocity minus this side's, before the impact
    std::vector<ContactPoint> contacts;

    GameObject& gameObject() const;  // the other collider's object
    Transform& transform() const;    // the other body's transform, else the collider's
};

// Implemented by components that want to hear when their colliders start touching
// solid colliders. Delivered like TriggerListener, once per pair of colliders.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace engine
