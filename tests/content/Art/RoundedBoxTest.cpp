// The rounded box as the renderer will light it: its size, its faces turned outwards
// and wound as the renderer's front faces, no crease between its flat sides and its
// rounds, and each edge rounded by its own radius.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "content/Art/RoundedBox.h"

namespace {

using content::RoundedBox;
using engine::Vec3;

const RoundedBox kBox{{1.f, 2.f, 3.f}, {0.4f, 0.6f, 0.2f}, {0.05f, 0.02f, 0.01f}, {0.1f, 0.15f, 0.08f}, 3};

TEST(RoundedBox, FillsItsSizeWithFacesOutwardsAndNoCreases) {
    const engine::Mesh mesh = content::roundedBoxMesh(kBox, "caixa");
    const auto& p = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    ASSERT_EQ(p.size(), n.size());
    ASSERT_GT(t.size(), 0u);
    EXPECT_NEAR(glm::length(mesh.bounds().size() - kBox.size), 0.f, 1e-4f);
    EXPECT_NEAR(glm::length(mesh.bounds().center - kBox.centre), 0.f, 1e-4f);
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
        const Vec3 a = p[t[k]], b = p[t[k + 1]], c = p[t[k + 2]];
        const Vec3 facing = glm::cross(b - a, c - a);
        if (glm::length(facing) < 1e-9f) continue;  // a sliver where a round is thin
        // The game's front faces: that cross product points out, where the normals do.
        EXPECT_GT(glm::dot(facing, n[t[k]] + n[t[k + 1]] + n[t[k + 2]]), 0.f) << k;
        EXPECT_GT(glm::dot(n[t[k]], a - kBox.centre), 0.f) << k;
    }
    // Where two sides meet, their vertices coincide with one normal: no visible edge.
    std::map<std::tuple<int, int, int>, Vec3> seen;
    int shared = 0;
    for (std::size_t v = 0; v < p.size(); ++v) {
        const auto key = std::make_tuple(static_cast<int>(std::lround(p[v].x * 1e4)),
                                         static_cast<int>(std::lround(p[v].y * 1e4)),
                                         static_cast<int>(std::lround(p[v].z * 1e4)));
        const auto [it, fresh] = seen.emplace(key, n[v]);
        if (fresh) continue;
        ++shared;
        EXPECT_GT(glm::dot(it->second, n[v]), 0.999f) << v;
    }
    EXPECT_GT(shared, 50);
}

TEST(RoundedBox, EachCornerIsCutByItsOwnRounding) {
    const engine::Mesh mesh = content::roundedBoxMesh(kBox, "caixa");
    const Vec3 half = kBox.size * 0.5f;
    // An ellipsoid corner of radii r comes no nearer the box's corner than this.
    auto nearest = [&](const Vec3& corner) {
        float best = 1e9f;
        for (const Vec3& v : mesh.vertices()) best = std::min(best, glm::length(v - corner));
        return best;
    };
    const Vec3 top = kBox.centre + half, bottom = kBox.centre - half;
    // The corner point of an ellipsoid octant nearest the box corner, along the diagonal.
    auto cut = [](const Vec3& r) {
        const Vec3 u = glm::normalize(Vec3(1.f));
        return glm::length(r - r * u);
    };
    EXPECT_NEAR(nearest(top), cut(kBox.roundHigh), 0.01f);
    EXPECT_NEAR(nearest(bottom), cut(kBox.roundLow), 0.01f);
    EXPECT_GT(nearest(top), nearest(bottom) * 3.f);
}

}  // namespace
