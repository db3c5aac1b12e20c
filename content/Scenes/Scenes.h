#pragma once

namespace engine {
class World;
}

namespace content {

struct GameContent;

// Registers every scene of the build at its build index: Menu 0, Loading 1,
// Principal 2 and the five map regions 3 to 7. `content` outlives the world's scenes.
void registerScenes(engine::World& world, const GameContent& content);

}  // namespace content
