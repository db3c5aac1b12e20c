#pragma once
// The map as the minimap and the full map draw it, from the same road network the roads
// and the GPS points come from: each road flat at its own width, the junctions, the
// depot and station icons, and the player's arrow. All on the map's layer, which the
// world's cameras do not draw. The roads sit well below the route line and the icons
// well above it, so from overhead the line is never hidden and never hides an icon.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

class RoadNetwork;

struct MapaArte {
    engine::GameObject* iconeJogador = nullptr;                // follows the truck
    std::vector<engine::GameObject*> iconesTransportadoras;   // depot id k at k - 1, at the yard's middle
    std::vector<engine::GameObject*> iconesPostos;
    std::vector<engine::GameObject*> figuras;  // the icons' pictures, which turn to the camera
};

MapaArte buildMapaArte(engine::World& world, const RoadNetwork& network);

}  // namespace content
