/*
 * Queues scene loads and unloads and carries them out in processRequests, so scenes do not change
 * under the code that asked. A load looks up its registered entry, runs the builder while the
 * world collects the new objects, then wakes them; an asynchronous load goes through the queue a
 * second time between those two steps. The manager owns the loaded scenes, while active_ is a
 * plain pointer to one of them that must be moved on whenever its scene is destroyed. Callers
 * follow a request through the AsyncOperation it shares with them.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::string describe(const std::variant<std::string, int>& target) {
    if (const auto* name = std::get_if<std::string>(&target)) return "'" + *name + "'";
    return "with build index " + std::to_string(std::get<int>(target));
}

}  // namespace

void AsyncOperation::onCompleted(std::function<void()> callback) {
    if (done_) callback();
    else callbacks_.push_back(std::move(callback));
}

// The state is set and the list moved out before any callback runs, so a callback that registers
// another on this operation has it run at once and does not grow the list being walked.
void AsyncOperation::complete() {
    progress_ = 1.f;
    done_ = true;
    auto callbacks = std::move(callbacks_);
    for (auto& callback : callbacks) callback();
}

SceneManager::SceneManager(World& world)
    : world_(world), kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // The kept scene stays out of loaded_, so single-mode loads, unloads and lookups by name or
    // index do not reach it.
    kept_->loaded_ = true;
    // Objects made before any scene loads (tests, tools) live in an untitled scene.
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    loaded_.back()->loaded_ = true;
    active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    registry_.push_back({std::move(name), buildIndex, std::move(builder)});
}

// The first match in registration order wins, so a later entry with the same name or index is not
// reached through that key.
const SceneManager::Entry* SceneManager::lookup(const Target& target) const {
    for (const Entry& e : registry_) {
        if (const auto* name = std::get_if<std::string>(&target); name && e.name == *name) return &e;
        if (const auto* index = std::get_if<int>(&target); index && e.buildIndex == *index) return &e;
    }
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::request(Request::Kind kind, Target target,
                                                      LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    requests_.push_back(Request{kind, std::move(target), mode, operation});
    return operation;
}

void SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    request(Request::Kind::Load, std::string(name), mode);
}
void SceneManager::loadScene(int buildIndex, LoadSceneMode mode) {
    request(Request::Kind::Load, buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return request(Request::Kind::LoadAsync, std::string(name), mode);
}
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return request(Request::Kind::LoadAsync, buildIndex, mode);
}
// Unload requests do not use the mode; Additive only fills the field.
std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    return request(Request::Kind::Unload, std::string(name), LoadSceneMode::Additive);
}
std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(int buildIndex) {
    return request(Request::Kind::Unload, buildIndex, LoadSceneMode::Additive);
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& scene : loaded_) out.push_back(scene.get());
    return out;
}

Scene* SceneManager::sceneByName(std::string_view name) const {
    for (const auto& scene : loaded_)
        if (scene->name_ == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::sceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : loaded_)
        if (scene->buildIndex_ == buildIndex) return scene.get();
    return nullptr;
}

// Searches loaded scenes, unlike lookup, which searches registered ones. If a scene is loaded
// twice, the one loaded first is found.
Scene* SceneManager::loadedByTarget(const Target& target) const {
    if (const auto* name = std::get_if<std::string>(&target)) return sceneByName(*name);
    return sceneByBuildIndex(std::get<int>(target));
}

void SceneManager::processRequests() {
    // Works on a detached batch: requests made by builders, woken objects or callbacks land in
    // requests_ and wait for the next call.
    auto due = std::move(requests_);
    requests_.clear();
    for (Request& r : due) {
        if (r.kind == Request::Kind::Unload) {
            Scene* scene = loadedByTarget(r.target);
            if (!scene) Log::error("cannot unload scene " + describe(r.target) + ": it is not loaded");
            else if (loaded_.size() == 1) Log::error("cannot unload " + scene->name_ + ": it is the only scene");
            else unload(*scene);
            // A refused unload completes too, so a caller waiting for isDone() goes on.
            r.operation->complete();
            continue;
        }
        // Only an asynchronous load on its second pass has a built scene; it skips the lookup and
        // the builder.
        if (r.built) {  // an asynchronous load built last frame wakes now
            wake(std::move(r.built), r.builtObjects, r.mode);
            r.operation->complete();
            continue;
        }
        const Entry* entry = lookup(r.target);
        if (!entry) {
            Log::error("cannot load scene " + describe(r.target) + ": it is not in the build");
            continue;
        }
        std::vector<GameObject*> objects;
        std::unique_ptr<Scene> scene = build(*entry, objects);
        if (r.kind == Request::Kind::Load) {
            wake(std::move(scene), objects, r.mode);
            r.operation->complete();
        } else {
            r.built = std::move(scene);
            r.builtObjects = std::move(objects);
            // Progress is set before the request is moved back into the queue, because the move
            // empties r.operation.
            r.operation->progress_ = 0.9f;
            requests_.push_back(std::move(r));
        }
    }
}

// Makes the new scene the target for created objects and gathers them in objects without waking
// them. The previous target is saved and the collecting list pushed on a stack, so a build nested
// in another leaves the outer one as it was.
std::unique_ptr<Scene> SceneManager::build(const Entry& entry, std::vector<GameObject*>& objects) {
    auto scene = std::make_unique<Scene>(entry.name, entry.buildIndex);
    Scene* outer = world_.building_;
    world_.building_ = scene.get();
    world_.collecting_.push_back(&objects);
    try {
        entry.builder(world_);
    } catch (...) {
        // A half-built scene must not outlive its builder with objects pointing into it.
        world_.collecting_.pop_back();
        world_.building_ = outer;
        world_.destroyScene(*scene);
        // These pointers refer to objects of the scene just destroyed.
        objects.clear();
        throw;
    }
    world_.collecting_.pop_back();
    world_.building_ = outer;
    return scene;
}

void SceneManager::wake(std::unique_ptr<Scene> scene, std::vector<GameObject*>& objects,
                        LoadSceneMode mode) {
    // The new scene is not in loaded_ yet, so this destroys the old scenes and spares it.
    if (mode == LoadSceneMode::Single) unloadAllButKept();
    scene->loaded_ = true;
    // Moving the unique_ptr below leaves the Scene itself in place, so this reference stays valid.
    Scene& woken = *scene;
    loaded_.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !active_) active_ = &woken;
    Log::info("scene " + woken.name_ + " loaded");
    // Runs last, so waking objects already find their scene loaded and, for a single-mode load,
    // active.
    world_.wakeCollected(objects);
}

void SceneManager::unload(Scene& scene) {
    Log::info("scene " + scene.name_ + " unloaded");
    world_.destroyScene(scene);
    scene.loaded_ = false;
    if (active_ == &scene) active_ = nullptr;
    // This frees the scene, so the reference must not be used afterwards.
    std::erase_if(loaded_, [&](const auto& s) { return s.get() == &scene; });
    // The earliest loaded scene takes over: with A and B loaded and B active, unloading B makes A
    // active.
    if (!active_ && !loaded_.empty()) active_ = loaded_.front().get();
}

// Destroys the newest scene first and leaves no active scene; wake must add one straight after.
void SceneManager::unloadAllButKept() {
    while (!loaded_.empty()) {
        world_.destroyScene(*loaded_.back());
        loaded_.pop_back();
    }
    active_ = nullptr;
}

}  // namespace engine
