#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"

namespace {

using engine::LineRenderer;
using engine::Vec3;
using engine::WidthCurve;

TEST(WidthCurves, BlendBetweenKeysAndHoldBeyondThem) {
    // Between keys the width runs straight: 0.25 is halfway from 2 to 0 and gives 1, and 0.75 is
    // halfway from 0 to 4 and gives 2. Before the first key and after the last, the end key's
    // width holds.
    const WidthCurve curve({{1.f, 4.f}, {0.f, 2.f}, {0.5f, 0.f}});  // keys in any order
    const std::pair<float, float> cases[] = {{-1.f, 2.f}, {0.f, 2.f}, {0.25f, 1.f}, {0.5f, 0.f},
                                             {0.75f, 2.f}, {1.f, 4.f}, {3.f, 4.f}};
    for (auto [t, width] : cases) EXPECT_FLOAT_EQ(curve.evaluate(t), width) << t;
    EXPECT_FLOAT_EQ(WidthCurve().evaluate(0.3f), 1.f);
    EXPECT_FLOAT_EQ(WidthCurve::constant(2.f).evaluate(0.7f), 2.f);
}

class LineTest : public ::testing::Test {
protected:
    LineRenderer& line() {
        auto& object = world.createObject("LineRenderer");
        // As the route is drawn: turned to face down, so the line lies flat.
        object.transform().setRotation(engine::euler(90, 0, 0));
        auto& l = object.addComponent<LineRenderer>();
        l.setWidthCurve(WidthCurve::constant(2.f));
        return l;
    }
    engine::World world;
};

TEST_F(LineTest, AFlatRouteLiesOnItsPointsAsWideAsItsCurveFacingUp) {
    LineRenderer& l = line();
    l.setPositions({{0, 1, 0}, {10, 1, 0}, {10, 1, 10}});
    const engine::Mesh& ribbon = l.ribbon();
    ASSERT_EQ(ribbon.validate(), "");
    ASSERT_FALSE(ribbon.triangles().empty());
    for (const Vec3& v : ribbon.vertices()) EXPECT_NEAR(v.y, 1.f, 1e-5f);
    // Without caps the ribbon stops flush at its first point, so half the width shows beside the
    // leg but not behind its start.
    EXPECT_NEAR(ribbon.bounds().min().x, -0.f, 1e-4f);
    EXPECT_NEAR(ribbon.bounds().min().z, -1.f, 1e-4f);  // half the width beside the first leg
    EXPECT_NEAR(ribbon.bounds().max().x, 11.f, 1e-4f);  // and beside the second
    const auto& v = ribbon.vertices();
    const auto& t = ribbon.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // The cross product of two edges points the way the winding faces, so a positive y means
        // the triangle faces up. Slivers with almost no area are skipped, as their direction means
        // nothing.
        const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (glm::length(face) > 1e-6f) {
            EXPECT_GT(face.y, 0.f) << "triangle " << i / 3;
        }
    }
    for (const Vec3& n : ribbon.normals()) EXPECT_NEAR(n.y, 1.f, 1e-5f);
    EXPECT_FALSE(l.castShadows());
    EXPECT_FALSE(l.receiveShadows());
}

TEST_F(LineTest, RoundCornersAndCapsAddTrianglesNotWidth) {
    LineRenderer& l = line();
    l.setPositions({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    const std::size_t plain = l.ribbon().triangles().size();
    l.setCornerVertices(5);
    l.setCapVertices(5);  // six slices a half turn: one points straight out
    const engine::Mesh& round = l.ribbon();
    EXPECT_GT(round.triangles().size(), plain);
    // The caps reach half the width past each end, and no farther.
    EXPECT_NEAR(round.bounds().min().x, -1.f, 1e-4f);
    EXPECT_NEAR(round.bounds().max().z, 11.f, 1e-4f);
}

TEST_F(LineTest, RepeatedAndTooFewPointsDrawNothingBroken) {
    LineRenderer& l = line();
    l.setPositions({{1, 0, 1}});
    EXPECT_TRUE(l.ribbon().triangles().empty());
    l.setPositions({{1, 0, 1}, {1, 0, 1}, {1, 0, 1}});
    EXPECT_TRUE(l.ribbon().triangles().empty());
    // Doubled points make legs of zero length, which have no direction; dividing by that length
    // would give NaN. Only the leg from 0 to 5 is left to draw.
    l.setPositions({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}});
    const engine::Mesh& ribbon = l.ribbon();
    EXPECT_EQ(ribbon.validate(), "");
    EXPECT_FALSE(ribbon.triangles().empty());
    for (const Vec3& v : ribbon.vertices()) EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.z));
}

TEST_F(LineTest, TurningTheObjectTurnsTheRibbonAndChangesItsVersion) {
    LineRenderer& l = line();
    l.setPositions({{0, 0, 0}, {10, 0, 0}});
    const std::uint64_t flat = l.ribbon().version();
    EXPECT_EQ(l.ribbon().version(), flat);  // nothing changed, nothing rebuilt
    // Facing forward, the ribbon stands upright across Y.
    l.transform().setRotation(engine::kIdentity);
    const engine::Mesh& upright = l.ribbon();
    EXPECT_NE(upright.version(), flat);
    // The width of 2 now runs along Y, and the ribbon has no depth in Z.
    EXPECT_NEAR(upright.bounds().size().y, 2.f, 1e-4f);
    EXPECT_NEAR(upright.bounds().size().z, 0.f, 1e-4f);
}

}  // namespace
