#include "content/Art/RoundedBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

using engine::Vec3;

namespace {

// Where a face's grid lines cross one axis, from -half to +half: a line where each
// rounding starts and lines through it spaced by equal angles.
std::vector<float> gridLines(float half, float low, float high, int steps) {
    std::vector<float> out;
    const float quarter = 0.78539816f / static_cast<float>(steps);  // up to 45 degrees on this face
    for (int k = steps; k >= 0; --k) out.push_back(-half + low - low * std::tan(quarter * static_cast<float>(k)));
    for (int k = 0; k <= steps; ++k) out.push_back(half - high + high * std::tan(quarter * static_cast<float>(k)));
    return out;
}

}  // namespace

void roundedBox(const RoundedBox& box, const std::function<std::uint32_t(Vec3, Vec3)>& vertex,
                const std::function<void(std::uint32_t, std::uint32_t, std::uint32_t)>& triangle) {
    const Vec3 half = box.size * 0.5f;
    // Together the two roundings of an axis may take its whole size (a raked windscreen
    // curving from sill to roof), no more.
    const Vec3 low = glm::clamp(box.roundLow, Vec3(1e-4f), box.size - 2e-4f);
    const Vec3 high = glm::clamp(box.roundHigh, Vec3(1e-4f), box.size - low);
    const int steps = std::max(box.steps, 1);
    std::vector<float> lines[3];
    for (int a = 0; a < 3; ++a) lines[a] = gridLines(half[a], low[a], high[a], steps);
    // A point on the plain box's surface to the rounded one: towards it from the core
    // box, the rounding's ellipse about that core.
    auto place = [&](const Vec3& onBox) {
        const Vec3 core = glm::clamp(onBox, -half + low, half - high);
        Vec3 radius, d;
        for (int a = 0; a < 3; ++a) {
            radius[a] = onBox[a] < core[a] ? low[a] : high[a];
            d[a] = (onBox[a] - core[a]) / radius[a];
        }
        const Vec3 u = glm::normalize(d);
        return vertex(box.centre + core + u * radius, glm::normalize(u / radius));
    };
    for (int axis = 0; axis < 3; ++axis)
        for (const float sign : {-1.f, 1.f}) {
            // Two other axes, ordered so the first crossed with the second points out.
            int i = (axis + 1) % 3, j = (axis + 2) % 3;
            if (sign < 0) std::swap(i, j);
            const std::vector<float>& li = lines[i];
            const std::vector<float>& lj = lines[j];
            std::vector<std::uint32_t> ids;
            for (const float b : lj)
                for (const float a : li) {
                    Vec3 p;
                    p[axis] = sign * half[axis];
                    p[i] = a;
                    p[j] = b;
                    ids.push_back(place(p));
                }
            const std::size_t w = li.size();
            for (std::size_t r = 0; r + 1 < lj.size(); ++r)
                for (std::size_t c = 0; c + 1 < w; ++c) {
                    const std::uint32_t p00 = ids[r * w + c], p10 = ids[r * w + c + 1];
                    const std::uint32_t p01 = ids[(r + 1) * w + c], p11 = ids[(r + 1) * w + c + 1];
                    triangle(p00, p10, p11);
                    triangle(p00, p11, p01);
                }
        }
}

engine::Mesh roundedBoxMesh(const RoundedBox& box, std::string name) {
    std::vector<Vec3> positions, normals;
    std::vector<std::uint32_t> triangles;
    roundedBox(
        box,
        [&](Vec3 p, Vec3 n) {
            positions.push_back(p);
            normals.push_back(n);
            return static_cast<std::uint32_t>(positions.size() - 1);
        },
        [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); });
    engine::Mesh mesh(std::move(name));
    std::vector<engine::Vec2> uv(positions.size(), engine::Vec2(0.f));
    mesh.setVertices(std::move(positions));
    mesh.setNormals(std::move(normals));
    mesh.setUv(std::move(uv));
    mesh.setTriangles(std::move(triangles));
    mesh.recalculateBounds();
    return mesh;
}

}  // namespace content
