#include "content/Scenes/LoadingScene.h"

#include "engine/core/World.h"
#include "game/Manager/LoaderCallback.h"

namespace content {

void buildLoadingScene(engine::World& world) {
    world.createObject("LoaderCallback").addComponent<game::LoaderCallback>();
}

}  // namespace content
