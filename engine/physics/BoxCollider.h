#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Edge lengths, metres, in the object's local space.
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) const override;

private:
    Vec3 size_{1.f};
};

}  // namespace engine
