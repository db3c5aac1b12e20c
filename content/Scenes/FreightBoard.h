#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class CentralCargas;
}

namespace content {

class FreightCatalogue;

// The freight board of the driving scene: its panel with the truck type's picture, one
// row a job (cargo, destination city, "R$ " pay) and the back button; the fade overlay;
// the notice shown while a tractor's trailer waits to be coupled; and the board itself,
// with the catalogue's cargo lists and trailers. `canvasPrincipal` is the driving
// interface it hides while open.
game::CentralCargas& buildFreightBoard(engine::World& world, const FreightCatalogue& fretes,
                                       engine::GameObject& canvasPrincipal);

}  // namespace content
