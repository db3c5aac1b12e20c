#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::setSize(const Vec3& size) {
    size_ = glm::abs(size);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale, bool) const {
    const Vec3 half = glm::max(size_ * scale * 0.5f, Vec3(0.001f));
    auto box = std::make_unique<btBoxShape>(bullet::toBt(half));
    // Bullet keeps its margin inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace engine
