#pragma once
// The region's roads as drawn and driven on, from the network's sampled centre lines:
// carriageway, shoulders or kerbs and pavements, verges down to the land, Brazilian
// markings (yellow centre lines, white edges and lane lines, stop lines at signals), the
// paved discs where roads meet, turning circles at dead ends, guard rails along the
// highway and lamps along town streets.
namespace engine {
class Transform;
class World;
}

namespace content {

class RoadNetwork;
class Scenery;
struct MapMaterials;

void buildRoads(engine::World& world, engine::Transform& root, const RoadNetwork& map, int region,
                const MapMaterials& materials, Scenery& scenery);

}  // namespace content
