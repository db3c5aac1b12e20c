#pragma once
// Scenes are registered by name and build index with a builder. Loads and unloads are
// requests carried out at the start of a later frame, in the order they were made:
//  - loadScene: the scene is built and woken at the start of the next frame;
//  - loadSceneAsync: built at the start of the next frame (progress 0.9) and woken
//    one frame after that (progress 1, done), so the caller's scene shows meanwhile;
//  - unloadSceneAsync: destroyed at the start of the next frame.
// A single-mode load destroys every loaded scene but the one of objects kept across
// loads. Unknown scenes are logged as errors and ignored.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    void registerScene(std::string name, int buildIndex, SceneBuilder builder);
    int sceneCountInBuild() const { return static_cast<int>(registry_.size()); }

    void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> unloadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> unloadSceneAsync(int buildIndex);

    // Loaded scenes in load order, without the scene of objects kept across loads.
    std::vector<Scene*> loadedScenes() const;
    Scene* activeScene() const { return active_; }
    void setActiveScene(Scene& scene) { active_ = &scene; }
    Scene* sceneByName(std::string_view name) const;
    Scene* sceneByBuildIndex(int buildIndex) const;
    Scene& keptScene() { return *kept_; }

private:
    friend class World;
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    using Target = std::variant<std::string, int>;
    struct Request {
        enum class Kind { Load, LoadAsync, Unload } kind;
        Target target;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> built;            // async loads: built, waiting to wake
        std::vector<GameObject*> builtObjects;
    };

    const Entry* lookup(const Target& target) const;
    std::shared_ptr<AsyncOperation> request(Request::Kind kind, Target target, LoadSceneMode mode);
    // Carries out the requests due this frame; called by the world at frame start.
    void processRequests();
    std::unique_ptr<Scene> build(const Entry& entry, std::vector<GameObject*>& objects);
    void wake(std::unique_ptr<Scene> scene, std::vector<GameObject*>& objects, LoadSceneMode mode);
    void unload(Scene& scene);
    void unloadAllButKept();
    Scene* loadedByTarget(const Target& target) const;

    World& world_;
    std::vector<Entry> registry_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    std::vector<Request> requests_;
};

}  // namespace engine
