#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule standing along the object's Y axis.
class CapsuleCollider : public Collider {
public:
    // Metres, in the object's local space; the height includes both caps.
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
};

// A Bullet capsule along Y for a radius and a full height, both metres.
std::unique_ptr<btCollisionShape> makeCapsule(float radius, float height, const Vec3& scale);

}  // namespace engine
