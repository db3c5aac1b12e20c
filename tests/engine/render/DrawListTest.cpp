/*
 * Checks how draw items are grouped into instanced batches and how bounds are tested against the
 * view. Items are added to a DrawList, and build sorts them into batches, each pointing at a
 * stretch of the shared instance array. The same items can be built again for another kind: colour
 * keeps materials apart, while shadow ignores them and joins mesh runs where it can. The frustum
 * tests need no list.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {

using engine::Batch;
using engine::DrawItem;
using engine::DrawList;
using engine::Mat4;
using engine::Vec3;

// The x given here ends up in element 12 of the column-major matrix, where the batching test reads
// it back.
Mat4 at(float x) { return glm::translate(Mat4(1.f), Vec3(x, 0.f, 0.f)); }

TEST(DrawLists, GroupEveryObjectOfAMeshAndMaterialIntoOneBatch) {
    const engine::Mesh box = engine::makeBox();
    // Sized once, before any item takes an address, because growing the vector later would move
    // the materials.
    std::vector<engine::Material> materials(20);
    DrawList list;
    for (int i = 0; i < 2000; ++i) {
        DrawItem item;
        item.mesh = &box;
        item.material = &materials[static_cast<std::size_t>(i % 20)];
        item.model = at(static_cast<float>(i));
        list.add(item);
    }
    list.build(DrawList::Kind::Colour);
    ASSERT_EQ(list.batches().size(), 20u);
    ASSERT_EQ(list.instances().size(), 2000u);
    std::set<const engine::Material*> seen;
    for (const Batch& b : list.batches()) {
        EXPECT_EQ(b.instanceCount, 100u);
        seen.insert(b.material);
        // The batch's instances are exactly the objects given that material.
        for (std::uint32_t k = 0; k < b.instanceCount; ++k) {
            // x was set to the loop index, so it identifies the object: index 47, for example,
            // must sit in the batch of material 47 % 20 = 7. Whole numbers below 2000 are exact in
            // a float.
            const int object = static_cast<int>(list.instances()[b.firstInstance + k].model[12]);
            EXPECT_EQ(&materials[static_cast<std::size_t>(object % 20)], b.material);
        }
    }
    EXPECT_EQ(seen.size(), 20u);

    // Materials no longer matter, so the 20 groups of 100 fall together into one batch of 2000.
    list.build(DrawList::Kind::Shadow);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].instanceCount, 2000u);
}

TEST(DrawLists, KeepMeshRunsAndShadowReceiversApart) {
    const engine::Mesh a = engine::makeBox(), b = engine::makeSphere();
    engine::Material paint;
    DrawList list;
    auto add = [&](const engine::Mesh& mesh, std::uint32_t run, bool receive) {
        DrawItem item;
        item.mesh = &mesh;
        item.subMesh = run;
        item.material = &paint;
        item.receiveShadows = receive;
        list.add(item);
    };
    add(a, 0, true);
    add(a, 1, true);
    add(b, 0, true);
    add(a, 0, false);
    add(a, 0, true);
    // Of the five items only the first and the last agree in mesh, run, material and shadow flag,
    // so four batches remain.
    list.build(DrawList::Kind::Colour);
    EXPECT_EQ(list.batches().size(), 4u);
}

TEST(DrawLists, ShadowsDrawEveryRunOfAMeshInOneCallOncePerPlace) {
    // Three runs back to back, as a mesh merged from three materials has them.
    engine::Mesh joined = engine::makeBox();
    // Each pair is a start and a count: 0 to 12, 12 to 24 and 24 to 36 join without a gap, so one
    // range of 36 covers them. The second mesh lacks the middle stretch.
    joined.setSubMeshes({{0, 12}, {12, 12}, {24, 12}});
    engine::Mesh gapped = engine::makeBox();
    gapped.setSubMeshes({{0, 12}, {24, 12}});
    std::vector<engine::Material> paints(3);
    DrawList list;
    auto add = [&](const engine::Mesh& mesh, std::uint32_t runs, float x) {
        for (std::uint32_t run = 0; run < runs; ++run) {
            DrawItem item;
            item.mesh = &mesh;
            item.subMesh = run;
            item.material = &paints[run];
            item.model = at(x);
            list.add(item);
        }
    };
    add(joined, 3, 0.f);
    add(joined, 3, 2.f);
    add(gapped, 2, 4.f);
    // The joined mesh becomes one batch with two places and the gapped one keeps two batches with
    // one place each: 3 batches and 2 + 1 + 1 = 4 instances.
    list.build(DrawList::Kind::Shadow);
    ASSERT_EQ(list.batches().size(), 3u);
    // The order of meshes is not fixed, so the joined mesh's batch may stand at either end, before
    // or after the two of the gapped mesh.
    const Batch& whole = list.batches()[0].mesh == &joined ? list.batches()[0] : list.batches()[2];
    EXPECT_EQ(whole.subMesh, Batch::kAllRuns);
    EXPECT_EQ(whole.instanceCount, 2u);
    EXPECT_EQ(joined.allRuns().start, 0u);
    EXPECT_EQ(joined.allRuns().count, 36u);
    // Runs with a gap between them keep their own calls: the gap is not to be drawn.
    EXPECT_EQ(gapped.allRuns().count, 0u);
    for (const Batch& b : list.batches())
        if (b.mesh == &gapped) EXPECT_NE(b.subMesh, Batch::kAllRuns);
    EXPECT_EQ(list.instances().size(), 4u);

    // Colour needs every run by itself: 3 + 2 = 5 batches, and 2 * 3 + 2 = 8 instances.
    list.build(DrawList::Kind::Colour);
    EXPECT_EQ(list.batches().size(), 5u);
    EXPECT_EQ(list.instances().size(), 8u);
}

TEST(DrawLists, NormalsOfAStretchedObjectStayPerpendicularToItsSurface) {
    const engine::Mesh box = engine::makeBox();
    engine::Material paint;
    DrawList list;
    DrawItem item;
    item.mesh = &box;
    item.material = &paint;
    // Squashed along X, then turned: a slanted face's normal must not follow the squash.
    item.model = glm::rotate(Mat4(1.f), 0.5f, Vec3(0, 1, 0)) * glm::scale(Mat4(1.f), Vec3(0.25f, 1, 1));
    list.add(item);
    list.build(DrawList::Kind::Colour);
    const float* n = list.instances()[0].normal;
    // The nine floats are read column by column, as the glm constructor takes them.
    const glm::mat3 normalMatrix(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
    // The squash turns (1, 1, 0) into (0.25, 1, 0). Treated like a point, the normal would become
    // (0.25, -1, 0), and the dot product about -0.94. The inverse transpose gives (4, -1, 0) and 1
    // - 1 = 0; the turn afterwards changes no angle.
    const Vec3 surface = glm::mat3(item.model) * Vec3(1, 1, 0);  // along a slanted surface
    const Vec3 normal = normalMatrix * Vec3(1, -1, 0);             // and across it
    EXPECT_NEAR(glm::dot(glm::normalize(surface), glm::normalize(normal)), 0.f, 1e-5f);
}

TEST(Frustums, KeepWhatIsInViewAndDropWhatIsBehindOrBeside) {
    // glm's perspective looks along -Z, so z is flipped to make the view face +Z.
    const Mat4 clip = glm::perspective(glm::radians(60.f), 1.f, 0.3f, 100.f) *
                      glm::scale(Mat4(1.f), Vec3(1, 1, -1));  // looking along +Z
    const engine::Frustum view(clip);
    const engine::Bounds unit{Vec3(0.f), Vec3(0.5f)};
    struct Case {
        Vec3 at;
        bool seen;
    };
    // At distance 5 half the view is 5 * tan(30°), about 2.89 wide. The box at x = 3.2 has its
    // centre outside but reaches in to 2.7, so it must be kept. The one at 200 lies past the far
    // plane at 100.
    const Case cases[] = {{{0, 0, 5}, true},   {{0, 0, -5}, false},  {{20, 0, 5}, false},
                          {{3.2f, 0, 5}, true}, {{0, 0, 200}, false}, {{0, -30, 10}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(view.intersects(engine::transformBounds(unit, glm::translate(Mat4(1.f), c.at))), c.seen)
            << c.at.x << " " << c.at.y << " " << c.at.z;
}

TEST(Frustums, MovedBoundsEncloseTheTurnedBox) {
    // The box extends only along X. The quarter turn sends X to -Z, so the extents have to be
    // built from absolute values to come out as +1 and not -1.
    const engine::Bounds unit{Vec3(0.f), Vec3(1.f, 0.f, 0.f)};
    const engine::Bounds turned =
        engine::transformBounds(unit, glm::rotate(Mat4(1.f), glm::radians(90.f), Vec3(0, 1, 0)));
    EXPECT_NEAR(turned.extents.x, 0.f, 1e-5f);
    EXPECT_NEAR(turned.extents.z, 1.f, 1e-5f);
}

}  // namespace
