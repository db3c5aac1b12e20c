#pragma once
// The places on the roads: carrier depots, filling stations and the exits at the
// borders, each one object with its trigger volume, built from the network's places.
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
class GameObject;
class Transform;
class World;
}

namespace content {

class RoadNetwork;
class Scenery;
struct DepotPlace;
struct ExitPlace;
struct MapMaterials;
struct StationPlace;

// "Transportadora<id>": the trigger where the truck stops on the object itself, the yard
// "Patio" and its verge "Talude", the trailer spawn "SpawnCarreta", the warehouse and the
// sign with the city.
engine::GameObject& buildDepot(engine::World& world, engine::Transform& root, const DepotPlace& depot,
                               const std::string& city, const RoadNetwork& map, const MapMaterials& materials,
                               Scenery& scenery);
// "Posto<n>": the trigger over the pumps on the object, the forecourt "Patio" and its
// verge "Talude", canopy and shop.
engine::GameObject& buildStation(engine::World& world, engine::Transform& root, const StationPlace& station,
                                 const RoadNetwork& map, const MapMaterials& materials, Scenery& scenery);
// A green direction sign on posts at `foot`, read by those driving towards `yaw` degrees.
void directionSign(engine::World& world, engine::Transform& parent, Scenery& scenery, const engine::Vec3& foot,
                   float yaw, const std::vector<std::string>& lines);
// "Saida<index>": the trigger across the border zone, with its Exit.
engine::GameObject& buildExit(engine::World& world, engine::Transform& root, const ExitPlace& exit);

}  // namespace content
