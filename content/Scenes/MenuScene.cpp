#include "content/Scenes/MenuScene.h"

#include "engine/core/World.h"

namespace content {

void buildMenuScene(engine::World& world) { world.createObject("Menu"); }

}  // namespace content
