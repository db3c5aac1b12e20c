#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    // Metres, in the object's local space; the largest axis of the scale applies.
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
