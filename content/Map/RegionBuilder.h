#pragma once
// Builds one map region's scene from the map's network: land, roads, towns, trees,
// depots, filling stations, exits, junction lights and signs, the region's GPSOffset
// marker and its traffic root, and the guard that puts a fallen truck back on the road.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

class RoadNetwork;

// `cities` holds the city of depot id at id - 1.
void buildRegion(engine::World& world, const RoadNetwork& map, int region, const std::vector<std::string>& cities);

}  // namespace content
