#include "content/Scenes/Scenes.h"

#include "content/Scenes/LoadingScene.h"
#include "content/Scenes/MenuScene.h"
#include "engine/core/World.h"

namespace content {
namespace {

// A scene that holds only its own marker until its content is built.
engine::SceneBuilder placeholder(const char* name) {
    return [name](engine::World& world) { world.createObject(name); };
}

}  // namespace

void registerScenes(engine::World& world) {
    engine::SceneManager& scenes = world.scenes();
    scenes.registerScene("Menu", 0, buildMenuScene);
    scenes.registerScene("Loading", 1, buildLoadingScene);
    scenes.registerScene("Principal", 2, placeholder("Principal"));
    scenes.registerScene("Ciano_1", 3, placeholder("Ciano_1"));
    scenes.registerScene("Vermelho_2", 4, placeholder("Vermelho_2"));
    scenes.registerScene("Amarela_3", 5, placeholder("Amarela_3"));
    scenes.registerScene("Verde_4", 6, placeholder("Verde_4"));
    scenes.registerScene("Azul_5", 7, placeholder("Azul_5"));
}

}  // namespace content
