#pragma once
// The land: rolling hills whose height each region sets, rising into a mountain ridge
// wherever the map ends, and levelled under roads, yards and towns. One function of the
// map position for the whole map, so two regions agree where they overlap.
#include <vector>

#include "content/Map/MapRegion.h"

namespace engine {
class Transform;
class World;
}

namespace content {

class RoadNetwork;
struct MapMaterials;

// Height of the hills and the ridge at a map position, before any levelling.
float landHeight(const std::vector<RegionData>& regions, float x, float z);
// The land's colour there: the regions' grass blended across borders, earth on slopes.
engine::Color landColour(const std::vector<RegionData>& regions, float x, float z, float slope);

// How far past its square a region's land reaches, m: over the border into its
// neighbour's (so the truck has ground under it while the next region loads) and, at the
// map's edge, up the ridge.
inline constexpr float kLandMargin = 200.f;

// The region's land as meshes and colliders in chunks, and the walls at its far edges.
void buildTerrain(engine::World& world, engine::Transform& root, const RoadNetwork& map, int region,
                  const MapMaterials& materials);

}  // namespace content
