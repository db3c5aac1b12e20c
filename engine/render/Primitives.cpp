#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t add(const Vec3& p, const Vec3& n, const Vec2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // a b c d go round the quad clockwise seen from its front.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    Mesh finish(std::string name) {
        Mesh mesh(std::move(name));
        mesh.setVertices(std::move(vertices));
        mesh.setNormals(std::move(normals));
        mesh.setUv(std::move(uv));
        mesh.setTriangles(std::move(triangles));
        return mesh;
    }
};

// A surface of revolution around Y: rings of `segments + 1` vertices (the seam is
// doubled so uv wraps), from the bottom ring to the top ring.
void addLathe(Builder& b, const std::vector<Vec2>& profile, const std::vector<Vec2>& profileNormals,
              int segments) {
    const auto first = static_cast<std::uint32_t>(b.vertices.size());
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            const Vec2 p = profile[r], n = profileNormals[r];
            b.add({p.x * c, p.y, p.x * sn}, {n.x * c, n.y, n.x * sn},
                  {static_cast<float>(s) / static_cast<float>(segments),
                   static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t lo = first + r * stride + s, hi = lo + stride;
            // Increasing angle runs rightwards seen from outside, so lo, hi, hi+1, lo+1
            // is clockwise.
            b.quad(lo, hi, hi + 1, lo + 1);
        }
}

void addDisc(Builder& b, float radius, float y, bool facingUp, int segments) {
    const Vec3 n = facingUp ? axis::up : -axis::up;
    const std::uint32_t centre = b.add({0.f, y, 0.f}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(b.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(a), sn = std::sin(a);
        b.add({radius * c, y, radius * sn}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t i = first + s;
        // Increasing angle is anticlockwise seen from above (+X towards +Z with Z
        // forward and X right), so an up-facing disc runs the other way.
        if (facingUp)
            b.triangles.insert(b.triangles.end(), {centre, i + 1, i});
        else
            b.triangles.insert(b.triangles.end(), {centre, i, i + 1});
    }
}

}  // namespace

Mesh makeBox(const Vec3& size) {
    Builder b;
    const Vec3 h = size * 0.5f;
    // Each face: its normal, and the two axes that run right and up when it is seen
    // from the front.
    struct Face {
        Vec3 n, right, up;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        auto corner = [&](float u, float v) {
            return b.add((f.n + f.right * (2.f * u - 1.f) + f.up * (2.f * v - 1.f)) * h, f.n,
                         {u, v});
        };
        const std::uint32_t bl = corner(0, 0), tl = corner(0, 1), tr = corner(1, 1),
                            br = corner(1, 0);
        b.quad(bl, tl, tr, br);
    }
    return b.finish("Box");
}

Mesh makeCylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    addLathe(b, {{radius, -h}, {radius, h}}, {{1.f, 0.f}, {1.f, 0.f}}, segments);
    addDisc(b, radius, h, true, segments);
    addDisc(b, radius, -h, false, segments);
    return b.finish("Cylinder");
}

namespace {
// Profile of a sphere of `radius` split at the equator by a straight part of
// `straight` length (0 for a sphere), from the bottom pole to the top pole.
void capsuleProfile(float radius, float straight, int rings, std::vector<Vec2>& profile,
                    std::vector<Vec2>& normals) {
    auto hemisphere = [&](bool top) {
        // A sphere shares its equator row between the two halves.
        for (int r = top && straight == 0.f ? 1 : 0; r <= rings; ++r) {
            const float t = static_cast<float>(r) / static_cast<float>(rings);
            const float lat = top ? t * 0.5f * kPi : -0.5f * kPi + t * 0.5f * kPi;
            const Vec2 n{std::cos(lat), std::sin(lat)};
            profile.push_back(n * radius + Vec2(0.f, top ? straight * 0.5f : -straight * 0.5f));
            normals.push_back(n);
        }
    };
    hemisphere(false);
    hemisphere(true);
}
}  // namespace

Mesh makeSphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder b;
    std::vector<Vec2> profile, normals;
    capsuleProfile(radius, 0.f, rings / 2, profile, normals);
    addLathe(b, profile, normals, segments);
    return b.finish("Sphere");
}

Mesh makeCapsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    Builder b;
    std::vector<Vec2> profile, normals;
    capsuleProfile(radius, std::max(height - 2.f * radius, 0.f), rings, profile, normals);
    addLathe(b, profile, normals, segments);
    return b.finish("Capsule");
}

Mesh makePlane(float width, float depth, int divisions) {
    divisions = std::max(divisions, 1);
    Builder b;
    const auto stride = static_cast<std::uint32_t>(divisions + 1);
    for (int z = 0; z <= divisions; ++z)
        for (int x = 0; x <= divisions; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(divisions);
            const float v = static_cast<float>(z) / static_cast<float>(divisions);
            b.add({(u - 0.5f) * width, 0.f, (v - 0.5f) * depth}, axis::up, {u, v});
        }
    for (int z = 0; z < divisions; ++z)
        for (int x = 0; x < divisions; ++x) {
            const std::uint32_t i = z * stride + x;
            // Seen from above with Z up the screen: i, i+stride, i+stride+1, i+1 is clockwise.
            b.quad(i, i + stride, i + stride + 1, i + 1);
        }
    return b.finish("Plane");
}

}  // namespace engine
