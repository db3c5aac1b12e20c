#pragma once
#include <vector>

#include "engine/math/Types.h"

namespace game {

// One baked road point of the map's network. Edges are directed: a two-way road is two
// chains. Positions are in the map frame (world position minus the GPS object's).
struct Point {
    int origin = 0;               // authoring only
    std::vector<int> neighbours;  // indices into the network of the points reachable from here
    engine::Vec3 position{0.f};   // m
    int weight = 0;               // penalty added to the point's f-cost
};

}  // namespace game
