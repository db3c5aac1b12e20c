// Each traffic car as the sun sees it: a body curved where it is rounded (not flat
// facets), glass from its waist up to the roof, headlamps lit at its front and tail lamps
// at its back on either side, and nothing drawn far outside the box it collides as.
#include <gtest/gtest.h>

#include "content/AI/CarBodies.h"
#include "content/AI/CarTemplates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vec3;

class CarBodies : public ::testing::TestWithParam<int> {};

TEST_P(CarBodies, ReadAsACarInTheSun) {
    engine::World world;
    const content::CarTemplate& car = content::carTemplates().at(static_cast<std::size_t>(GetParam()));
    engine::GameObject& root = world.instantiate(car.templ);
    const auto* box = root.getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const engine::Transform* shell = root.transform().find("Carroceria");
    ASSERT_NE(shell, nullptr);
    const engine::Mesh& mesh = *shell->gameObject().getComponent<engine::MeshRenderer>()->mesh();
    SCOPED_TRACE(mesh.name());
    const Vec3 half = box->size() * 0.5f;
    auto run = [&](content::CarRun r) {
        std::vector<std::uint32_t> out;
        const engine::SubMesh s = mesh.subMesh(r);
        for (std::uint32_t i = s.start; i < s.start + s.count; ++i) out.push_back(mesh.triangles()[i]);
        return out;
    };

    // Curved: a good share of the paint's area faces in between the box's six ways,
    // and its normals run smoothly over it rather than one a facet.
    float curved = 0.f, all = 0.f;
    const auto paint = run(content::kPintura);
    for (std::size_t k = 0; k + 2 < paint.size(); k += 3) {
        const Vec3& a = mesh.vertices()[paint[k]];
        const float area = glm::length(glm::cross(mesh.vertices()[paint[k + 1]] - a, mesh.vertices()[paint[k + 2]] - a));
        const Vec3 n = glm::abs(glm::normalize(mesh.normals()[paint[k]] + mesh.normals()[paint[k + 1]] +
                                                mesh.normals()[paint[k + 2]]));
        all += area;
        if (std::max({n.x, n.y, n.z}) < 0.98f) curved += area;
    }
    EXPECT_GT(curved, all * 0.08f);  // a box with its edges merely softened stays near 0.02

    float glassLow = 1e9f, glassHigh = -1e9f;
    for (const std::uint32_t v : run(content::kVidro)) {
        glassLow = std::min(glassLow, mesh.vertices()[v].y);
        glassHigh = std::max(glassHigh, mesh.vertices()[v].y);
    }
    const float top = box->center().y + half.y;
    EXPECT_GT(glassHigh - glassLow, 0.3f);
    EXPECT_GT(glassHigh, top - 0.45f);

    const struct {
        content::CarRun lamp;
        float end;  // +1 the front, -1 the back
    } lamps[] = {{content::kFarol, 1.f}, {content::kLanterna, -1.f}};
    for (const auto& l : lamps) {
        int left = 0, right = 0;
        for (const std::uint32_t v : run(l.lamp)) {
            const Vec3& p = mesh.vertices()[v];
            EXPECT_GT(p.z * l.end, half.z - 0.15f);
            (p.x < 0.f ? left : right)++;
        }
        EXPECT_GT(left, 8);
        EXPECT_GT(right, 8);
    }

    const engine::Bounds drawn = mesh.bounds();
    for (int a = 0; a < 3; ++a) {
        EXPECT_LT(std::abs(drawn.center[a] - box->center()[a]) + drawn.extents[a], half[a] + 0.3f) << a;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCar, CarBodies, ::testing::Range(0, 5));

}  // namespace
