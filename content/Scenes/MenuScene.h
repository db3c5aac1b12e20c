#pragma once

namespace engine {
class World;
}

namespace content {

struct GameContent;

// The scene the game starts in: the showroom with the current truck and the driver, the
// main menu with the money, the settings, the shops, and play.
void buildMenuScene(engine::World& world, const GameContent& content);

}  // namespace content
