#pragma once
// Buildings and vegetation, drawn into the region's scenery batches.
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace content {

class RoadNetwork;
class Scenery;

// A building standing on `foot` (middle of its ground floor), turned by `yaw` with its
// front towards +z: walls, rows of windows, a door, and a tiled gable roof or a flat one.
void building(Scenery& scenery, const engine::Vec3& foot, const engine::Vec3& size, float yaw,
              const engine::Color& wall, const engine::Color& roof, int floors, bool gable);

// The region's town blocks lined with buildings, its groves and its roadside trees.
void buildTowns(const RoadNetwork& map, int region, Scenery& scenery);
void buildVegetation(const RoadNetwork& map, int region, Scenery& scenery);

}  // namespace content
