/*
 * Stores an object's components and finds them by type, on the object itself, below it or above
 * it. Adding one builds it, works out from its static type which per-step callbacks it overrides,
 * and hands both to attach. Searches test components with dynamic_cast in the order they were
 * added, so a base class or interface also matches. The searches through descendants share one
 * visitor, and unless told otherwise the searches up and down pass over inactive objects.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;
class Scene;

// A named node of a scene: a transform, a tag, a layer, an active flag and components.
// Created and destroyed only through its World.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    Scene* scene() const;
    // The path of names from the scene root, joined by '/'.
    std::string path() const;
    bool markedForDestruction() const { return doomed_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Searches this object, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;

    // This is the live list: adding a component during a loop over it can move the storage and
    // invalidate the iterators.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const Lifetime& lifetime() const { return lifetime_; }
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

private:
    friend class World;
    friend class Component;
    GameObject(World& world, std::string name);

    Component& attach(std::unique_ptr<Component> component, unsigned phases);
    template <class T>
    static unsigned phasesOf();
    // Visits matches depth first while `visit` returns true; false once it stopped.
    template <class T, class Visit>
    bool visitInChildren(bool includeInactive, Visit&& visit) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // A stored result, false at first, so components attached before the world activates the
    // object are neither woken nor enabled by attach.
    bool activeInHierarchy_ = false;
    bool constructing_ = false;  // created by a builder that has not finished yet
    bool doomed_ = false;
    Scene* scene_ = nullptr;     // set on roots; children answer through their root
    std::size_t storeIndex_ = 0;
    Transform transform_{*this};
    // Declared after transform_ and the names, so destroyed before them: a component's destructor
    // still finds those members of its object intact.
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

// Which per-step callbacks a component type overrides, so the world only calls those.
template <class T>
unsigned GameObject::phasesOf() {
    // A pointer to an inherited member has the type of the class that declares it, so &T::update
    // is a Component pointer exactly when no class below Component declares update. A type that
    // overrides update and lateUpdate gets 1 | 4 = 5.
    unsigned phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>)
        phases |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
        phases |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
        phases |= Component::kLateUpdate;
    return phases;
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    // The component is built before it has an owner; attach sets that, and may run awake and
    // onEnable before this function returns.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move empties the pointer. It stays valid when the list grows, since the
    // list holds pointers and not the components themselves.
    T& ref = *component;
    // The phases are worked out here because attach sees only a Component and no longer knows T.
    attach(std::move(component), phasesOf<T>());
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T, class Visit>
bool GameObject::visitInChildren(bool includeInactive, Visit&& visit) const {
    // Skips this object with everything below it, yet returns true, so that the search goes on
    // with its siblings.
    if (!includeInactive && !activeInHierarchy_) return true;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
            if (!visit(t)) return false;
    // A false from any depth is handed up at once, which ends the whole search and not just this
    // branch.
    for (Transform* child : transform_.children())
        if (!child->gameObject().visitInChildren<T>(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visitInChildren<T>(includeInactive, [&](T* t) {
        // Returning false stops at the first match; the list version below returns true to collect
        // them all.
        found = t;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    visitInChildren<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        // Goes on upwards rather than giving up: an inactive child can still find a component on
        // an active parent.
        if (!includeInactive && !go.activeInHierarchy()) continue;
        if (T* found = go.getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    // Defined here because it needs the complete GameObject, which is only declared where
    // Component is defined.
    return owner_->getComponent<T>();
}

}  // namespace engine
