/*
 * Registers a collider with its world's PhysicsWorld while it is enabled; changes made in that
 * time only mark it stale.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(const Vec3& center) {
    center_ = center;
    shapeChanged();
}

void Collider::shapeChanged() {
    // While disabled there is nothing to notify; the new value just stays in its field.
    if (physics_) physics_->markStale(*this);
}

void Collider::onEnable() {
    physics_ = &world().module<PhysicsWorld>();
    physics_->add(*this);
}

void Collider::onDisable() {
    if (physics_) physics_->remove(*this);
    physics_ = nullptr;
}

}  // namespace engine
