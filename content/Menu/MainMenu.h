#pragma once
// The menu scene's controller and interface over the showroom: the money at the top
// left, settings, news and quit at the top right, the row of shops (Lojas.h) at the
// bottom left and "Jogar" at the bottom right.
namespace engine {
class World;
}

namespace game {
class Menu;
}

namespace content {

class TruckCatalogue;

// `catalogue` outlives the scene.
game::Menu& buildMainMenu(engine::World& world, const TruckCatalogue& catalogue);

}  // namespace content
