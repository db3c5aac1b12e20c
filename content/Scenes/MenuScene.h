#pragma once

namespace engine {
class World;
}

namespace content {

// Until the main menu is built: a play button that goes to the driving scene.
void buildMenuScene(engine::World& world);

}  // namespace content
