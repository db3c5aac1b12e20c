/*
 * Ties each scene name and build index to the function that builds it. Registering stores the
 * builders without building a scene here. Those that need the authored data hold it by reference,
 * and a region's builder also carries its place in the map.
 */
#include "content/Scenes/Scenes.h"

#include "content/Map/RegionBuilder.h"
#include "content/Scenes/GameContent.h"
#include "content/Scenes/LoadingScene.h"
#include "content/Scenes/MenuScene.h"
#include "content/Scenes/PrincipalScene.h"
#include "engine/core/World.h"

namespace content {
namespace {

struct RegionSlot {
    const char* name;
    int index;
};
constexpr RegionSlot kRegions[] = {{"Ciano_1", 3}, {"Vermelho_2", 4}, {"Amarela_3", 5}, {"Verde_4", 6}, {"Azul_5", 7}};

}  // namespace

void registerScenes(engine::World& world, const GameContent& content) {
    engine::SceneManager& scenes = world.scenes();
    scenes.registerScene("Menu", 0, [&content](engine::World& w) { buildMenuScene(w, content); });
    scenes.registerScene("Loading", 1, buildLoadingScene);
    scenes.registerScene("Principal", 2, [&content](engine::World& w) { buildPrincipalScene(w, content); });
    for (const RegionSlot& slot : kRegions) {
        // Looked up once here, because buildRegion takes the region's position in the map, not its
        // build index; a negative result means the map lacks it.
        const int region = content.map->regionIndex(slot.index);
        // A region not authored holds only its name.
        scenes.registerScene(slot.name, slot.index, [&content, region, name = std::string(slot.name)](engine::World& w) {
            if (region >= 0) buildRegion(w, *content.map, region, content.cidades);
            else w.createObject(name);
        });
    }
}

}  // namespace content
