/*
 * Keeps one pending load in a static slot: Load fills it on the way to the loading scene, and
 * LoaderCallback empties it and runs it.
 */
#include "game/Manager/Loader.h"

#include "engine/core/World.h"

namespace game {

std::function<void()> Loader::onLoaderCallback;

std::string Loader::NameOf(Scene scene) {
    switch (scene) {
        case Scene::Menu: return "Menu";
        case Scene::Loading: return "Loading";
        case Scene::Principal: return "Principal";
        case Scene::Shop: return "Shop";
    }
    return "Scene" + std::to_string(static_cast<std::int32_t>(scene));
}

void Loader::Load(engine::World& world, Scene scene) { Load(world, NameOf(scene)); }

// A second Load before the callback runs replaces the first target.
void Loader::Load(engine::World& world, std::string_view sceneName) {
    // Held weakly: a world that goes away with this load waiting leaves nothing to start.
    onLoaderCallback = [alive = world.weakSelf(), name = std::string(sceneName)] {
        if (const std::shared_ptr<engine::World> world = alive.lock())
            world->scenes().loadSceneAsync(name, engine::LoadSceneMode::Single);
    };
    world.scenes().loadScene("Loading", engine::LoadSceneMode::Single);
}

void Loader::LoaderCallback() {
    if (!onLoaderCallback) return;
    // Emptied before the call, so a Load made from inside it could leave its own target without
    // being wiped.
    auto load = std::move(onLoaderCallback);
    onLoaderCallback = nullptr;
    load();
}

}  // namespace game
