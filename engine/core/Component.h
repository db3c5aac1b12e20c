#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

using RoutineId = std::uint64_t;

// A behaviour attached to a GameObject. The world calls the overridden callbacks, in
// this order over a component's life: awake (when its object is first active), onEnable,
// start (just before its first update), then per fixed step fixedUpdate, per frame
// update and lateUpdate; onDisable when it or its object stops being active; onDestroy.
// Override the callbacks as public members: the world only calls the ones a type
// overrides.
class Component {
public:
    enum Phase : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls `fn` after `delay` seconds of scaled time; a name lets it be cancelled.
    void invoke(std::string name, float delay, std::function<void()> fn);
    void invokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

    const Lifetime& lifetime() const { return lifetime_; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    unsigned phases_ = 0;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    std::size_t slots_[3] = {};  // index in each phase list while registered
    Lifetime lifetime_;
};

}  // namespace engine

// Components almost always need their object; GameObject.h also defines getComponent.
#include "engine/core/GameObject.h"
