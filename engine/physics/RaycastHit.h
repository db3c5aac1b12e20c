#pragma once
#include "engine/math/Types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The first collider a ray or sphere cast met. The pointers stay valid until those
// objects are destroyed; keep a Ref to hold on to them longer.
struct RaycastHit {
    float distance = 0.f;  // metres travelled along the cast
    Vec3 point{0.f};       // world, on the collider's surface
    Vec3 normal{0.f};      // the surface's normal there
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body; none when it is static

    GameObject& gameObject() const;  // the collider's object
    Transform& transform() const;    // the body's transform, else the collider's
};

}  // namespace engine
