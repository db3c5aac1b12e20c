// Each traffic car as the sun sees it: a body curved where it is rounded (not flat
// facets), glass from its waist up to the roof, headlamps lit at its front and tail lamps
// at its back on either side, and nothing drawn far outside the box it collides as.
#include <gtest/gtest.h>

#include "content/AI/CarBodies.h"
#include "content/AI/CarTemplates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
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

// Each wheel seen from beside the car, at every turn: a hub in the middle, a rim round it
// and a tyre round that to a round outline, with dark holes in the rim that show it turning.
TEST_P(CarBodies, WheelsReadAsATyreRoundARimAndHub) {
    engine::World world;
    const content::CarTemplate& car = content::carTemplates().at(static_cast<std::size_t>(GetParam()));
    engine::GameObject& root = world.instantiate(car.templ);
    struct Face {
        Vec3 a, b, c;
        std::string material;
    };
    int wheels = 0;
    for (engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name() != "Roda") continue;
        ++wheels;
        const float radius = child->localPosition().y;  // the pivot is at the axle, the car on y = 0
        // Every drawn triangle of the wheel, in the frame of the pivot it turns about.
        std::vector<Face> faces;
        const engine::Mat4 toPivot = child->worldToLocal();
        for (const engine::MeshRenderer* r : child->gameObject().getComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Mesh& mesh = *r->mesh();
            const engine::Mat4 m = toPivot * r->transform().localToWorld();
            auto at = [&](std::uint32_t v) { return Vec3(m * engine::Vec4(mesh.vertices()[v], 1.f)); };
            for (std::size_t s = 0; s < mesh.subMeshCount(); ++s) {
                const engine::SubMesh run = mesh.subMesh(s);
                const std::string material = r->sharedMaterials().at(std::min(s, r->sharedMaterials().size() - 1))->name();
                for (std::uint32_t i = run.start; i + 2 < run.start + run.count; i += 3)
                    faces.push_back({at(mesh.triangles()[i]), at(mesh.triangles()[i + 1]), at(mesh.triangles()[i + 2]),
                                     material});
            }
        }
        // What a ray along the axle meets first, `across` out from it at `turn` degrees.
        auto seen = [&](float side, float across, float turn) -> std::string {
            const float t = glm::radians(turn);
            const Vec3 from{side * 1.f, std::cos(t) * across, std::sin(t) * across}, dir{-side, 0.f, 0.f};
            float nearest = 1e9f;
            std::string what = "nothing";
            for (const Face& f : faces) {
                const Vec3 e1 = f.b - f.a, e2 = f.c - f.a, p = glm::cross(dir, e2);
                const float det = glm::dot(e1, p);
                if (std::abs(det) < 1e-9f) continue;
                const Vec3 s = from - f.a;
                const float u = glm::dot(s, p) / det, v = glm::dot(dir, glm::cross(s, e1)) / det;
                const float d = glm::dot(e2, glm::cross(s, e1)) / det;
                if (u < 0.f || v < 0.f || u + v > 1.f || d <= 0.f || d >= nearest) continue;
                nearest = d;
                what = f.material;
            }
            return what;
        };
        // The outer face, away from the car, shows the rim; the inner one is rubber.
        const float out = child->localPosition().x > 0.f ? 1.f : -1.f;
        int holes = 0;
        for (float turn = 5.f; turn < 360.f; turn += 10.f) {  // off the facets' edges
            SCOPED_TRACE(std::to_string(static_cast<int>(turn)) + " degrees, the wheel at x " +
                         std::to_string(child->localPosition().x));
            EXPECT_EQ(seen(out, radius * 0.1f, turn), "CarroCalota") << "the hub";
            EXPECT_EQ(seen(out, radius * 0.54f, turn), "CarroCalota") << "the rim";
            EXPECT_EQ(seen(out, radius * 0.75f, turn), "CarroPneu") << "the sidewall";
            EXPECT_EQ(seen(out, radius * 0.97f, turn), "CarroPneu") << "the tread's edge";
            if (seen(out, radius * 0.4f, turn) == "CarroPreto") ++holes;
            for (const float side : {-1.f, 1.f}) {
                EXPECT_EQ(seen(side, radius * 1.03f, turn), "nothing") << "past the tyre";
                if (side != out) {
                    EXPECT_EQ(seen(side, radius * 0.5f, turn), "CarroPneu") << "the inner face";
                }
            }
        }
        EXPECT_GE(holes, 5) << "no holes in the rim";
        EXPECT_LE(holes, 30) << "the rim is all hole";
    }
    EXPECT_EQ(wheels, 4);
}

INSTANTIATE_TEST_SUITE_P(EveryCar, CarBodies, ::testing::Range(0, 5));

}  // namespace
