/*
 * Collects vertices in four parallel arrays and triangle indices in one list per run, then joins
 * them into a single mesh. The shape methods reduce to vertex() plus triangle() or quad(), and
 * they give each flat facet its own vertices so that its normal is not shared with a neighbour.
 * Runs share the vertex arrays but keep separate index lists until finish() lays them end to end.
 * finish() also empties the builder, so indices obtained before it must not be used afterwards.
 */
#include "content/Map/MeshBuilder.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

// The four arrays grow together, which keeps one index valid in all of them. The first vertex
// returns 0, the next 1.
std::uint32_t MeshBuilder::vertex(const Vec3& p, const Vec3& n, const Vec2& uv, const engine::Color& c) {
    positions_.push_back(p);
    normals_.push_back(n);
    uv_.push_back(uv);
    colours_.push_back(c);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::triangle(std::size_t run, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // at() throws when the run is not below the count given to the constructor.
    auto& list = triangles_.at(run);
    list.insert(list.end(), {a, b, c});
}

void MeshBuilder::quad(std::size_t run, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Both halves share the diagonal from a to c and keep the quad's winding.
    triangle(run, a, b, c);
    triangle(run, a, c, d);
}

void MeshBuilder::face(std::size_t run, const Vec3& corner, const Vec3& e1, const Vec3& e2, const engine::Color& c) {
    // The edges must have length and must not be parallel, or the cross product is zero and the
    // normal becomes NaN.
    const Vec3 n = glm::normalize(glm::cross(e1, e2));
    const float l1 = glm::length(e1), l2 = glm::length(e2);
    // Vertical faces tile with v upwards; flat ones follow their edges.
    const std::uint32_t a = vertex(corner, n, {0.f, 0.f}, c);
    // The first edge runs along v and the second along u, so a face with e1 of 2 m and e2 of 3 m
    // ends at uv (3, 2).
    const std::uint32_t b = vertex(corner + e1, n, {0.f, l1}, c);
    const std::uint32_t d = vertex(corner + e1 + e2, n, {l2, l1}, c);
    const std::uint32_t e = vertex(corner + e2, n, {l2, 0.f}, c);
    quad(run, a, b, d, e);
}

void MeshBuilder::orientedBox(std::size_t run, const Vec3& centre, const Vec3& x, const Vec3& y, const Vec3& z,
                              const Vec3& size, const engine::Color& c) {
    // The axes must satisfy cross(x, y) = z. A mirrored set would turn all six faces inwards. Each
    // face below starts at the corner from which its two edges have a cross product pointing out
    // of the box.
    const Vec3 hx = x * (size.x * 0.5f), hy = y * (size.y * 0.5f), hz = z * (size.z * 0.5f);
    const Vec3 X = x * size.x, Y = y * size.y, Z = z * size.z;
    face(run, centre - hx + hy - hz, Z, X, c);       // top
    face(run, centre - hx - hy - hz, X, Z, c);       // bottom
    face(run, centre + hx - hy - hz, Y, Z, c);       // right
    face(run, centre - hx - hy + hz, Y, -Z, c);      // left
    face(run, centre - hx - hy + hz, X, Y, c);       // front
    face(run, centre + hx - hy - hz, -X, Y, c);      // back
}

void MeshBuilder::box(std::size_t run, const Vec3& foot, const Vec3& size, float yaw, const engine::Color& c) {
    const float r = glm::radians(yaw);
    // At yaw 0 the box's x and z are the world's. At 90, z becomes (1, 0, 0) and x becomes (0, 0,
    // -1), so size.z then runs along world x.
    const Vec3 z{std::sin(r), 0.f, std::cos(r)}, x{z.z, 0.f, -z.x}, y{0.f, 1.f, 0.f};
    const Vec3 hx = x * (size.x * 0.5f), hz = z * (size.z * 0.5f);
    const Vec3 X = x * size.x, Y = y * size.y, Z = z * size.z;
    // The ground corner at the low end of both axes; the offsets below lead from it to each face's
    // starting corner.
    const Vec3 base = foot - hx - hz;
    face(run, base + Y, Z, X, c);
    face(run, base + X, Y, Z, c);
    face(run, base + Z, Y, -Z, c);
    face(run, base + Z, X, Y, c);
    face(run, base + X, -X, Y, c);
}

// There is no bottom cap. The sides are facets, so at least three are needed to enclose anything;
// each adds six vertices and three triangles, making 37 and 18 for a six-sided post with its
// shared top centre.
void MeshBuilder::cylinder(std::size_t run, const Vec3& foot, float radius, float height, int sides,
                           const engine::Color& c) {
    const float step = 2.f * 3.14159265f / static_cast<float>(sides);
    const Vec3 top = foot + Vec3(0.f, height, 0.f);
    const std::uint32_t centre = vertex(top, {0.f, 1.f, 0.f}, {0.f, 0.f}, c);
    for (int i = 0; i < sides; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = a0 + step;
        const Vec3 d0{std::sin(a0), 0.f, std::cos(a0)}, d1{std::sin(a1), 0.f, std::cos(a1)};
        // Halfway between the two edge directions is square to the flat facet, which gives it even
        // shading.
        const Vec3 n = glm::normalize(d0 + d1);
        // The distance round the curve, in metres: with radius 0.2 the last facet ends at about
        // 1.26.
        const float u0 = radius * a0, u1 = radius * a1;
        const std::uint32_t a = vertex(foot + d0 * radius, n, {u0, 0.f}, c);
        const std::uint32_t b = vertex(foot + d0 * radius + Vec3(0.f, height, 0.f), n, {u0, height}, c);
        const std::uint32_t e = vertex(foot + d1 * radius + Vec3(0.f, height, 0.f), n, {u1, height}, c);
        const std::uint32_t f = vertex(foot + d1 * radius, n, {u1, 0.f}, c);
        quad(run, f, e, b, a);
        const std::uint32_t t0 = vertex(top + d0 * radius, {0.f, 1.f, 0.f}, {d0.x * radius, d0.z * radius}, c);
        const std::uint32_t t1 = vertex(top + d1 * radius, {0.f, 1.f, 0.f}, {d1.x * radius, d1.z * radius}, c);
        triangle(run, centre, t0, t1);
    }
}

void MeshBuilder::cone(std::size_t run, const Vec3& foot, float radius, float height, int sides,
                       const engine::Color& c) {
    const float step = 2.f * 3.14159265f / static_cast<float>(sides);
    const Vec3 tip = foot + Vec3(0.f, height, 0.f);
    for (int i = 0; i < sides; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = a0 + step;
        const Vec3 p0 = foot + Vec3(std::sin(a0), 0.f, std::cos(a0)) * radius;
        const Vec3 p1 = foot + Vec3(std::sin(a1), 0.f, std::cos(a1)) * radius;
        const Vec3 n = glm::normalize(glm::cross(p1 - p0, tip - p0));
        // The tip is repeated for each side because each copy carries a different normal.
        const std::uint32_t a = vertex(p0, n, {radius * a0, 0.f}, c);
        const std::uint32_t b = vertex(tip, n, {radius * (a0 + a1) * 0.5f, height}, c);
        const std::uint32_t e = vertex(p1, n, {radius * a1, 0.f}, c);
        triangle(run, e, b, a);
        const std::uint32_t u = vertex(foot, {0.f, -1.f, 0.f}, {0.f, 0.f}, c);
        const std::uint32_t v0 = vertex(p0, {0.f, -1.f, 0.f}, {1.f, 0.f}, c);
        const std::uint32_t v1 = vertex(p1, {0.f, -1.f, 0.f}, {0.f, 1.f}, c);
        // v1 comes before v0 so the base faces down, the reverse of the cylinder's top cap.
        triangle(run, u, v1, v0);
    }
}

// `height` is the full height and `radius` the half width: radius 3 and height 4 reach 3 m out but
// 2 m up and down from the centre.
void MeshBuilder::blob(std::size_t run, const Vec3& centre, float radius, float height, const engine::Color& c) {
    constexpr int kSides = 7, kRings = 4;
    const float pi = 3.14159265f;
    auto at = [&](int ring, int side) {
        // Ring 0 is the bottom pole and ring 4 the top, so the quads of the first and last bands
        // narrow to a point at one end.
        const float lat = pi * static_cast<float>(ring) / kRings - pi * 0.5f;
        const float lon = 2.f * pi * static_cast<float>(side) / kSides;
        return Vec3(std::cos(lat) * std::sin(lon) * radius, std::sin(lat) * height * 0.5f,
                    std::cos(lat) * std::cos(lon) * radius);
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSides; ++s) {
            const Vec3 a = at(r, s), b = at(r + 1, s), d = at(r + 1, s + 1), e = at(r, s + 1);
            // The facet's normal is taken as the direction from the centre to the middle of its
            // corners. The tiny upward term keeps a ball of zero size from normalizing a zero
            // vector.
            const Vec3 n = glm::normalize(a + b + d + e + Vec3(0.f, 0.001f, 0.f));
            const std::uint32_t ia = vertex(centre + a, n, {a.x, a.y}, c);
            const std::uint32_t ib = vertex(centre + b, n, {b.x, b.y}, c);
            const std::uint32_t id = vertex(centre + d, n, {d.x, d.y}, c);
            const std::uint32_t ie = vertex(centre + e, n, {e.x, e.y}, c);
            quad(run, ia, ie, id, ib);
        }
}

// Vertices without triangles still count as empty, since nothing would be drawn.
bool MeshBuilder::empty() const {
    for (const auto& list : triangles_)
        if (!list.empty()) return false;
    return true;
}

std::shared_ptr<engine::Mesh> MeshBuilder::finish(std::string name) {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    std::vector<std::uint32_t> all;
    std::vector<engine::SubMesh> runs;
    for (auto& list : triangles_) {
        // Start and length within the joined list: runs of 6, 0 and 9 indices give (0, 6), (6, 0)
        // and (6, 9). An empty run keeps its entry so that later runs keep their numbers.
        runs.push_back({static_cast<std::uint32_t>(all.size()), static_cast<std::uint32_t>(list.size())});
        all.insert(all.end(), list.begin(), list.end());
        list.clear();
    }
    mesh->setVertices(std::move(positions_));
    mesh->setNormals(std::move(normals_));
    mesh->setUv(std::move(uv_));
    mesh->setColors(std::move(colours_));
    mesh->setTriangles(std::move(all));
    if (runs_ > 1) mesh->setSubMeshes(std::move(runs));
    // A moved-from vector has no guaranteed contents; clearing makes the next vertex index start
    // at 0 again.
    positions_.clear(), normals_.clear(), uv_.clear(), colours_.clear();
    return mesh;
}

}  // namespace content
