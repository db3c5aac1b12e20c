#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

// Creates a scene's objects; runs with the new scene as the target of every object
// created, and the objects wake only after it returns.
using SceneBuilder = std::function<void(World&)>;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }

private:
    friend class World;
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

// The progress of a background load or unload.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Runs when the operation completes (at once if it already has).
    void onCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void complete();
    float progress_ = 0.f;
    bool done_ = false;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
