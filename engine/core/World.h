#pragma once
// The world owns every object, the scenes, the clocks and the engine modules, and runs
// the frame: World::frame() in World.cpp is the frame's order, one named call a line.
// Objects made by a builder (a scene or a template) wake only once the builder is done,
// so a component's awake sees its authored fields.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawnPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Module.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Scheduler;

class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return *scheduler_; }

    // A new active object at the origin, in the scene being built or the active scene.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const ObjectTemplate& templ, Transform* parent = nullptr);
    GameObject& instantiate(const ObjectTemplate& templ, const Vec3& position,
                            const Quat& rotation, Transform* parent = nullptr);
    // Runs `build`, deferring every wake-up of the objects it creates until it returns.
    void construct(const std::function<void()>& build);

    // Marks for destruction at the end of the frame (or after `delay` seconds).
    void destroy(GameObject& object, float delay = 0.f);
    void destroy(Component& component);
    void keepAcrossLoads(GameObject& object);

    // By path from a scene root ("Canvas/Painel/Botao"), or by name anywhere if the
    // name alone is given. Inactive objects only when asked.
    GameObject* find(std::string_view pathOrName, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // Every object of the loaded scenes, roots first, depth first.
    std::vector<GameObject*> allObjects(bool includeInactive = true) const;

    template <class M>
    M& module();
    template <class M>
    M* findModule() const;

    // The matrix to draw `transform` with now: its world matrix unless a module such
    // as physics carries it between simulation steps.
    Mat4 drawnMatrix(const Transform& transform) const {
        return drawnPose_ ? drawnPose_->drawnMatrix(transform) : transform.localToWorld();
    }
    void setDrawnPose(const DrawnPose* source) { drawnPose_ = source; }

    // Expires once the world is destroyed: for work that may outlive it (a waiting load).
    std::weak_ptr<World> weakSelf() const { return self_; }

    // One frame of `realDelta` seconds.
    void frame(float realDelta);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    void addModule(FrameStage stage, std::unique_ptr<Module> module);
    Module* stage(FrameStage stage) const { return modules_[static_cast<int>(stage)].get(); }
    void beginFrame(FrameStage stage);
    void runFixedStep();
    void endFrame(FrameStage stage);
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    void queueStart(Component& c);
    void runStarts();
    template <unsigned Phase>
    void runPhase();

    // Walks a subtree whose activeInHierarchy may have changed, calling back as it goes.
    void refreshActive(GameObject& object, bool parentActive);
    void wakeComponent(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void wakeCollected(std::vector<GameObject*>& objects);
    void reparent(Transform& child, Transform* parent, bool keepWorldPose);

    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    void destroyMarked();
    void destroyScene(Scene& scene);
    Scene* sceneOf(const GameObject& object) const;
    void addRoot(GameObject& object, Scene* scene);
    void removeRoot(GameObject& object);
    Scene* targetScene() const;

    Time time_;
    Random random_;
    SceneManager scenes_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> phaseLists_[3];
    bool phaseListHoles_[3] = {};
    std::vector<Component*> startQueue_;
    struct DelayedDestruction {
        Ref<GameObject> object;
        double at;
    };
    std::vector<Ref<GameObject>> doomed_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<DelayedDestruction> delayedDestructions_;
    std::vector<std::vector<GameObject*>*> collecting_;  // open builders, innermost last
    Scene* building_ = nullptr;
    std::unique_ptr<Module> modules_[static_cast<int>(FrameStage::Count)];  // by stage
    // Modules that name no stage: services the world keeps, with no part in the frame.
    std::vector<std::pair<std::type_index, std::unique_ptr<Module>>> services_;
    const DrawnPose* drawnPose_ = nullptr;
    std::shared_ptr<World> self_{this, [](World*) {}};  // owns nothing; only its weak copies matter
    bool quitRequested_ = false;
};

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    for (GameObject* go : allObjects(includeInactive))
        if (T* found = go->getComponent<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* go : allObjects(includeInactive))
        for (T* found : go->getComponents<T>()) out.push_back(found);
    return out;
}

template <class M>
M* World::findModule() const {
    if constexpr (requires { M::kStage; }) {
        Module* found = stage(M::kStage);
        return found && typeid(*found) == typeid(M) ? static_cast<M*>(found) : nullptr;
    } else {
        for (const auto& [type, service] : services_)
            if (type == std::type_index(typeid(M))) return static_cast<M*>(service.get());
        return nullptr;
    }
}

template <class M>
M& World::module() {
    if (M* existing = findModule<M>()) return *existing;
    auto created = std::make_unique<M>(*this);
    M& ref = *created;
    if constexpr (requires { M::kStage; }) addModule(M::kStage, std::move(created));
    else services_.emplace_back(std::type_index(typeid(M)), std::move(created));
    return ref;
}

}  // namespace engine
