#include "content/AI/CarWheels.h"

#include <cmath>
#include <vector>

#include "content/Map/MeshBuilder.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTau = 6.2831853f;
constexpr int kVents = 5;

// A point of the wheel's outline: `across` out from its axle (as a share of the radius),
// `along` it from its middle plane (m), and the part it belongs to.
struct Outline {
    float across, along;
    WheelRun run;
};

// Turns an outline (from the axle out to the middle of the tread) about the axle, on the
// face at +x (`side` 1) or -x (-1). Each stretch of the outline is shaded as one slope,
// round the axle smoothly.
void lathe(MeshBuilder& b, const std::vector<Outline>& face, float radius, int sides, float side) {
    for (std::size_t k = 0; k + 1 < face.size(); ++k) {
        const Outline &p = face[k], &q = face[k + 1];
        const Vec2 a{p.across * radius, p.along * side}, c{q.across * radius, q.along * side};
        if (glm::length(c - a) < 1e-6f) continue;
        // Outward from the wheel: the outline runs from the axle to the tread.
        const Vec2 n = glm::normalize(Vec2(c.y - a.y, a.x - c.x) * -side);
        std::vector<std::uint32_t> ring0, ring1;
        for (int i = 0; i <= sides; ++i) {
            const float t = kTau * static_cast<float>(i) / static_cast<float>(sides);
            const Vec3 round{0.f, std::cos(t), std::sin(t)};
            const Vec3 normal = glm::normalize(Vec3(n.y, 0.f, 0.f) + round * n.x);
            const Vec3 pa = Vec3(a.y, 0.f, 0.f) + round * a.x, pc = Vec3(c.y, 0.f, 0.f) + round * c.x;
            ring0.push_back(b.vertex(pa, normal, {pa.y + pa.z, pa.x}));
            ring1.push_back(b.vertex(pc, normal, {pc.y + pc.z, pc.x}));
        }
        const bool fan = a.x <= 0.f;  // from the axle itself: one triangle a facet
        for (int i = 0; i < sides; ++i) {
            const std::uint32_t v[4] = {ring0[i], ring1[i], ring1[i + 1], ring0[i + 1]};
            // Front faces wind anticlockwise seen from outside.
            if (side > 0.f) {
                b.triangle(p.run, v[0], v[1], v[2]);
                if (!fan) b.triangle(p.run, v[0], v[2], v[3]);
            } else {
                if (!fan) b.triangle(p.run, v[0], v[3], v[2]);
                b.triangle(p.run, v[0], v[2], v[1]);
            }
        }
    }
}

// Round holes in the rim's dish, dark, just proud of it.
void vents(MeshBuilder& b, float radius, float at, float size, float along, int sides) {
    for (int v = 0; v < kVents; ++v) {
        const float t = kTau * static_cast<float>(v) / kVents;
        const Vec3 centre{along, std::cos(t) * at * radius, std::sin(t) * at * radius};
        const Vec3 n{1.f, 0.f, 0.f};
        const std::uint32_t c = b.vertex(centre, n, {0.f, 0.f});
        std::vector<std::uint32_t> rim;
        for (int i = 0; i < sides; ++i) {
            const float u = kTau * static_cast<float>(i) / static_cast<float>(sides);
            const Vec3 p = centre + Vec3(0.f, std::cos(u), std::sin(u)) * (size * radius);
            rim.push_back(b.vertex(p, n, {p.y, p.z}));
        }
        for (int i = 0; i < sides; ++i) b.triangle(kFuro, c, rim[i], rim[(i + 1) % sides]);
    }
}

// `detailed`: the cap, dish and lip, the sidewall's bulge; else the rim a flat disc and the
// tyre a plain ring, for a wheel a few pixels across.
std::shared_ptr<engine::Mesh> build(float radius, float width, int sides, bool detailed, const char* name) {
    const float h = width * 0.5f;
    // The outer face from the hub cap's middle out to the middle of the tread.
    const std::vector<Outline> face =
        detailed ? std::vector<Outline>{{0.f, h + 0.02f, kAro},         {kHubShare * 0.8f, h + 0.018f, kAro},
                                        {kHubShare, h + 0.005f, kAro},  {kHubShare, h - 0.012f, kAro},  // the cap's edge
                                        {0.56f, h - 0.015f, kAro},      {kRimShare - 0.03f, h + 0.004f, kAro},  // the dish, the lip
                                        {kRimShare, h + 0.004f, kPneu}, {0.84f, h + 0.012f, kPneu},  // the bead, the bulge
                                        {0.96f, h - 0.015f, kPneu},     {1.f, h - 0.05f, kPneu},     // the shoulder
                                        {1.f, 0.f, kPneu}}
                 : std::vector<Outline>{{0.f, h - 0.005f, kAro},
                                        {kRimShare, h - 0.005f, kAro},
                                        {kRimShare, h - 0.005f, kPneu},
                                        {1.f, h - 0.03f, kPneu},
                                        {1.f, 0.f, kPneu}};
    // The inner face, turned to the car's underside, is plain rubber.
    const std::vector<Outline> inner{{0.f, h - 0.02f, kPneu}, {1.f, h - 0.03f, kPneu}, {1.f, 0.f, kPneu}};
    MeshBuilder b(kWheelRuns);
    lathe(b, face, radius, sides, 1.f);
    lathe(b, inner, radius, sides, -1.f);
    vents(b, radius, 0.4f, 0.09f, detailed ? h - 0.01f : h, detailed ? 8 : 4);
    return b.finish(name);
}

}  // namespace

std::shared_ptr<engine::Mesh> carWheelMesh(float radius, float width) {
    auto fine = build(radius, width, 16, true, "RodaCarro");
    // Far off a wheel is a few pixels: fewer facets and no relief draw the same outline.
    fine->setCoarser(build(radius, width, 8, false, "RodaCarro"), 12.f);
    return fine;
}

}  // namespace content
