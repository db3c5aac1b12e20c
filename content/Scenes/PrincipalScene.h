#pragma once

namespace engine {
class World;
}

namespace content {

struct GameContent;

// The driving scene: the manager with the truck catalogue and the drop-off points, the
// shared map root, the loading and fade screens, the light.
void buildPrincipalScene(engine::World& world, const GameContent& content);

}  // namespace content
