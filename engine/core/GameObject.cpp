/*
 * Attaches components to game objects and passes changes of the active flag to the world, which
 * does the waking and enabling.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() { lifetime_.end(); }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    // A root has no parent to hold it back, so it is treated as if under an active one.
    world_->refreshActive(*this, parent ? parent->gameObject().activeInHierarchy_ : true);
}

Scene* GameObject::scene() const { return world_->sceneOf(*this); }

std::string GameObject::path() const {
    std::string out = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        out = t->gameObject().name() + "/" + out;
    return out;
}

Component& GameObject::attach(std::unique_ptr<Component> component, unsigned phases) {
    Component& c = *component;
    c.owner_ = this;
    c.phases_ = phases;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !constructing_) {
        world_->wakeComponent(c);
        // The flag is read again because awake may have deactivated the object.
        if (activeInHierarchy_) world_->enableComponent(c);
    }
    return c;
}

}  // namespace engine
