/*
 * Rings a convex rim with sloping quads: it puts the points in one winding, works out each side's
 * outward direction, then gives every side four vertices of its own, two on the rim and two at the
 * foot. Unshared vertices let neighbouring sides meet with one normal or two.
 */
#include "content/Map/Verge.h"

#include <cmath>

#include "content/Map/MeshBuilder.h"
#include "content/Map/Terrain.h"

namespace content {

using engine::Vec3;

namespace {
const Vec3 kUp{0.f, 1.f, 0.f};
const float kSmoothTurn = std::cos(3.14159265f / 4.f);
}

void verge(MeshBuilder& b, std::size_t run, const std::vector<RegionData>& regions, const std::vector<Vec3>& given) {
    const std::size_t n = given.size();
    if (n < 3) return;
    // Faces are wound for a rim going anticlockwise seen from above.
    float area = 0.f;
    // Twice the signed area over x and z: (0,0), (0,1), (1,1), (1,0) sums to -2 and keeps its
    // order, while a positive sum is reversed.
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 &p = given[i], &q = given[(i + 1) % n];
        area += p.x * q.z - q.x * p.z;
    }
    std::vector<Vec3> rim = given;
    if (area > 0.f) rim.assign(given.rbegin(), given.rend());
    // Each side's outward direction across the land.
    std::vector<Vec3> side(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 along = rim[(i + 1) % n] - rim[i];
        // A side running towards +z faces -x. Neighbouring points must differ in x or z, or there
        // is no direction to normalise.
        side[i] = glm::normalize(Vec3(-along.z, 0.f, along.x));
    }
    auto slope = [](const Vec3& out) { return glm::normalize(kUp * kVergeWidth + out * kVergeDrop); };
    auto landVertex = [&](const Vec3& p, const Vec3& normal) {
        return b.vertex(p, normal, {p.x, p.z}, landColour(regions, p.x, p.z, 0.3f));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec3 ends[2] = {rim[i], rim[j]};
        const Vec3 before[2] = {side[(i + n - 1) % n], side[i]}, after[2] = {side[i], side[j]};
        std::uint32_t top[2], foot[2];
        for (int e = 0; e < 2; ++e) {
            // Mitred, so each side's slope runs its full width and the corners close.
            const Vec3 mitre = (before[e] + after[e]) / (1.f + glm::dot(before[e], after[e]));
            const bool smooth = glm::dot(before[e], after[e]) > kSmoothTurn;
            const Vec3 normal = slope(smooth ? glm::normalize(mitre) : side[i]);
            top[e] = landVertex(ends[e], normal);
            // At a square corner the mitre is 1.41 long, so the foot lies 5.66 m out diagonally
            // yet 4 m from either side.
            foot[e] = landVertex(ends[e] + mitre * kVergeWidth - kUp * kVergeDrop, normal);
        }
        b.quad(run, top[0], foot[0], foot[1], top[1]);
    }
}

}  // namespace content
