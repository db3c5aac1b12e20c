#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A solid shape or a trigger volume. It belongs to the rigid body on its own object or
// on the nearest ancestor that has one; with none it is static. Sizes are given in the
// object's local space, in metres, and follow the object's scale. The object's layer is
// read when the collider is enabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Middle of the shape, metres, in the object's local space.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);
    // The body this collider is part of (or rides on, for a trigger); none when static.
    Rigidbody* attachedRigidbody() const { return body_; }

    void onEnable() override;
    void onDisable() override;

protected:
    // The shape in metres for an object whose world scale is `scale`, centred on the
    // origin. `onBody` asks for a shape that can move as part of a body.
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) const = 0;
    // Subclasses call this when one of their sizes changes.
    void shapeChanged();
    // A collider that moves itself (a character controller) never joins a body.
    virtual bool standsAlone() const { return false; }
    PhysicsWorld* physics() const { return physics_; }

private:
    friend class CharacterController;
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class Rigidbody;

    PhysicsWorld* physics_ = nullptr;  // while enabled
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // a collider that is not part of a compound
    Mat4 placedFrom_{0.f};                       // world matrix object_ was last placed from
    std::uint64_t placedVersion_ = 0;            // the transform's poseVersion() then
    Vec3 shapeScale_{0.f};                       // world scale shape_ was made for
    std::uint64_t serial_ = 0;                   // registration order, for a stable call order
    int layer_ = 0;
    bool inCompound_ = false;
    bool stale_ = false;
    bool trigger_ = false;
    Vec3 center_{0.f};
};

}  // namespace engine
