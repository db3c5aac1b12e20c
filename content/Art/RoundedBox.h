#pragma once
// A box with rounded edges and corners and smooth normals, so the light runs over its
// curves instead of breaking on flat facets: mirror housings, car bodies. Each edge can
// be rounded by its own radius, lower and upper side of each axis apart (a car's roof
// rounds more than its sills); the two of an axis together take at most its size.
#include <cstdint>
#include <functional>

#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

namespace content {

struct RoundedBox {
    engine::Vec3 centre{0.f};
    engine::Vec3 size{1.f};
    engine::Vec3 roundLow{0.1f};   // m, the rounding on the -x, -y, -z sides
    engine::Vec3 roundHigh{0.1f};  // m, on the +x, +y, +z sides
    int steps = 3;                 // facets in each quarter round
};

// Calls `vertex` for each vertex (position, normal; it returns the vertex's index) and
// `triangle` with three indices, clockwise seen from outside.
void roundedBox(const RoundedBox& box, const std::function<std::uint32_t(engine::Vec3, engine::Vec3)>& vertex,
                const std::function<void(std::uint32_t, std::uint32_t, std::uint32_t)>& triangle);

// The same as a mesh of its own.
engine::Mesh roundedBoxMesh(const RoundedBox& box, std::string name);

}  // namespace content
