#pragma once
// The slope round a paved place (a road's edge, a junction's disc, a yard's slab) from
// its rim down and out to below the land, which is kept under road level: a wheel that
// leaves the paving rolls off and back on instead of meeting an edge standing up.
#include <cstddef>
#include <vector>

#include "content/Map/MapRegion.h"
#include "engine/math/Types.h"

namespace content {

class MeshBuilder;

inline constexpr float kVergeWidth = 4.f;  // m, out from the paving's edge
inline constexpr float kVergeDrop = 0.8f;  // m, down over that width

// A verge all round `rim`, a convex polygon at the paving's edge (either way round),
// drawn as the land is (its colour, its picture placed in metres) into `run`. Round rims
// shade smoothly; corners sharper than 45 degrees keep each side's own slope.
void verge(MeshBuilder& b, std::size_t run, const std::vector<RegionData>& regions, const std::vector<engine::Vec3>& rim);

}  // namespace content
