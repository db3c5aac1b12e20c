/*
 * Checks meshes without drawing them: edits must move the version, normals must come from the
 * winding, and closedness, bounds and validation must answer rightly for sound and spoiled shapes.
 * merged() and withoutTriangles() build the awkward shapes for the closedness test out of the
 * ready-made ones. A write through mutableVertices() is followed by markModified() before the mesh
 * is asked anything, and the bounds need recalculateBounds() besides. The parameterised test puts
 * the generated shapes through one common set of checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {

using engine::Mesh;
using engine::Vec3;

TEST(Mesh, EveryKindOfChangeMovesTheVersion) {
    Mesh mesh("painel");
    std::uint64_t last = mesh.version();
    // The list runs in order and later entries lean on earlier ones: the normals need the vertices
    // and the triangle, and the uv and colour lists match the three vertices. `last` moves along
    // after each change, so a change is compared with the one before it, not with the empty mesh.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"vertices", [&] { mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}); }},
        {"triangles", [&] { mesh.setTriangles({0, 1, 2}); }},
        {"normals", [&] { mesh.recalculateNormals(); }},
        {"uv", [&] { mesh.setUv({{0, 0}, {0, 1}, {1, 0}}); }},
        {"colours", [&] { mesh.setColors({{}, {}, {}}); }},
        {"sub-meshes", [&] { mesh.setSubMeshes({{0, 3}}); }},
        {"written in place", [&] {
             mesh.mutableVertices()[0].x = -1.f;
             mesh.markModified();
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_NE(mesh.version(), last) << what;
        last = mesh.version();
    }
}

TEST(Mesh, NormalsFaceTheSideTheTriangleIsClockwiseFrom) {
    // Seen from -Z (a camera looking forward), up then right is clockwise.
    Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // The edges from the first corner are (0, 1, 0) and (1, 0, 0). Their cross product has z = 0*0
    // - 1*1 = -1, so the normal points at the viewer.
    mesh.setTriangles({0, 1, 2});
    mesh.recalculateNormals();
    for (const Vec3& n : mesh.normals()) {
        EXPECT_NEAR(n.z, -1.f, 1e-6f);
    }
}

// Pieces laid into one mesh, each moved by its offset, as a builder merges them.
Mesh merged(const std::vector<std::pair<Mesh, Vec3>>& pieces) {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (const auto& [piece, offset] : pieces) {
        // Taken before this piece's vertices go in, since its indices must be shifted by the count
        // already there: after 24 vertices, index 2 becomes 26. Vertices are appended, not shared,
        // so touching pieces keep their own copies.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3& v : piece.vertices()) vertices.push_back(v + offset);
        for (std::uint32_t i : piece.triangles()) triangles.push_back(first + i);
    }
    Mesh mesh("pecas");
    mesh.setVertices(std::move(vertices));
    mesh.setTriangles(std::move(triangles));
    return mesh;
}

// Works on a copy, so the caller's shape stays whole. Both numbers count triangles of three
// indices: first 4, count 2 erases indices 12 to 17. The range must lie inside the list, as
// erase() requires.
Mesh withoutTriangles(Mesh mesh, std::size_t first, std::size_t count) {
    std::vector<std::uint32_t> t = mesh.triangles();
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(first * 3), t.begin() + static_cast<std::ptrdiff_t>((first + count) * 3));
    mesh.setTriangles(std::move(t));
    return mesh;
}

TEST(Mesh, IsClosedWhenEveryEdgeIsRunBothWays) {
    const Mesh box = engine::makeBox({2, 1, 3});
    Mesh flipped = box;  // one face wound the wrong way round
    std::vector<std::uint32_t> t = box.triangles();
    // Swapping two corners turns a, b, c into a, c, b and reverses the triangle's edges. With both
    // triangles of the face turned, their shared diagonal still runs both ways; it is the face's
    // outer edges that now run the same way as their neighbours'.
    std::swap(t[1], t[2]);
    std::swap(t[4], t[5]);
    flipped.setTriangles(std::move(t));
    const std::vector<std::pair<const char*, std::function<Mesh()>>> closed = {
        {"box", [&] { return box; }},
        {"cylinder", [] { return engine::makeCylinder(0.3f, 2.f, 16); }},
        {"thin cylinder far from the origin",
         [] { return merged({{engine::makeCylinder(0.01f, 0.02f, 7), {900.f, 3.f, -700.f}}}); }},
        {"sphere", [] { return engine::makeSphere(0.5f); }},
        {"capsule", [] { return engine::makeCapsule(0.4f, 2.f); }},
        {"boxes and a cylinder apart, overlapping and face to face",
         [&] {
             // The box is 1 high, so the copy moved up by 1 has its bottom at y 0.5, exactly on
             // the first one's top. Edges that coincide there must not make the whole count as
             // open.
             return merged({{box, {0, 0, 0}},
                            {engine::makeCylinder(), {5, 0, 0}},
                            {engine::makeCylinder(), {0.5f, 0, 0}},
                            {box, {0, 1, 0}}});
         }},
    };
    const std::vector<std::pair<const char*, std::function<Mesh()>>> open = {
        {"plane", [] { return engine::makePlane(4.f, 4.f, 3); }},
        {"box without one face", [&] { return withoutTriangles(box, 4, 2); }},
        {"box without one triangle", [&] { return withoutTriangles(box, 11, 1); }},
        {"cylinder without its top", [] {
             const Mesh c = engine::makeCylinder(0.5f, 2.f, 12);
             return withoutTriangles(c, 24, 12);
         }},
        {"box with a face wound backwards", [&] { return flipped; }},
        {"a closed box and a plane", [&] { return merged({{box, {0, 0, 0}}, {engine::makePlane(), {0, -3, 0}}}); }},
        {"no triangles", [] { return Mesh(); }},
    };
    for (const auto& [name, make] : closed) EXPECT_TRUE(make().closed()) << name;
    for (const auto& [name, make] : open) EXPECT_FALSE(make().closed()) << name;
}

TEST(Mesh, ClosednessFollowsTheMeshThroughItsChanges) {
    Mesh box = engine::makeBox();
    ASSERT_TRUE(box.closed());
    box.mutableVertices()[0] += Vec3(0.f, 0.1f, 0.f);  // a corner's copy torn from its neighbours
    box.markModified();
    EXPECT_FALSE(box.closed());
    box.mutableVertices()[0] -= Vec3(0.f, 0.1f, 0.f);
    box.markModified();
    EXPECT_TRUE(box.closed());
    // Of these two triangles' edges only 0-2 is run both ways, as 2 to 0 and then 0 to 2; the four
    // around the outside are run once.
    box.setTriangles({0, 1, 2, 0, 2, 3});
    EXPECT_FALSE(box.closed());
}

TEST(Mesh, BoundsFollowTheVerticesOnRecalculation) {
    Mesh mesh;
    mesh.setVertices({{-1, 0, 2}, {3, 4, -2}});
    EXPECT_EQ(mesh.bounds().center, Vec3(1, 2, 0));
    EXPECT_EQ(mesh.bounds().extents, Vec3(2, 2, 2));
    // setVertices() brought the bounds up to date by itself; a write in place does not. Once
    // recalculated, x spans -1 to 1 while y and z have no spread, hence extents of 1, 0, 0.
    mesh.mutableVertices()[1] = {1, 0, 2};
    mesh.markModified();
    EXPECT_EQ(mesh.bounds().extents, Vec3(2, 2, 2));  // until asked
    mesh.recalculateBounds();
    EXPECT_EQ(mesh.bounds().center, Vec3(0, 0, 2));
    EXPECT_EQ(mesh.bounds().extents, Vec3(1, 0, 0));
}

TEST(Mesh, ValidationNamesWhatCannotBeDrawn) {
    struct Case {
        const char* what;
        std::function<void(Mesh&)> spoil;
        const char* message;
    };
    // Each entry spoils one thing in a mesh of three vertices and one triangle. Index 3 is one
    // past the last vertex, and the second sub-mesh asks for indices 3 to 5 of a list that ends at
    // 2.
    const Case cases[] = {
        {"index past the vertices", [](Mesh& m) { m.setTriangles({0, 1, 3}); }, "triangle index 3"},
        {"loose index", [](Mesh& m) { m.setTriangles({0, 1, 2, 0}); }, "multiple of 3"},
        {"short normals", [](Mesh& m) { m.setNormals({{0, 1, 0}}); }, "normals"},
        {"long uv", [](Mesh& m) { m.setUv({{}, {}, {}, {}}); }, "uv"},
        {"run past the end", [](Mesh& m) { m.setSubMeshes({{0, 3}, {3, 3}}); }, "sub-mesh"},
    };
    for (const Case& c : cases) {
        Mesh mesh("capo");
        mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        mesh.setTriangles({0, 1, 2});
        // An empty message means the mesh is valid. Asserted before spoiling, so the message that
        // follows can only come from the entry's own change.
        ASSERT_EQ(mesh.validate(), "");
        c.spoil(mesh);
        EXPECT_NE(mesh.validate().find(c.message), std::string::npos) << c.what << ": " << mesh.validate();
        EXPECT_NE(mesh.validate().find("capo"), std::string::npos) << c.what;
    }
}

TEST(Mesh, ACopyIsAnIndependentMeshOfTheSameShape) {
    Mesh original = engine::makeBox();
    Mesh copy = original;
    copy.mutableVertices()[0] = Vec3(9.f);
    copy.markModified();
    EXPECT_NE(original.vertices()[0], Vec3(9.f));
    EXPECT_EQ(copy.gpu().get(), nullptr);
}

struct Shape {
    const char* name;
    std::function<Mesh()> make;
    Vec3 size;
};

// GoogleTest finds this through the argument's namespace and prints the name in its reports;
// without it the parameter would be shown as raw bytes.
void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }

class Primitives : public ::testing::TestWithParam<Shape> {};

TEST_P(Primitives, AreClosedDrawableAndFaceOutwards) {
    const Mesh mesh = GetParam().make();
    // Must hold before the loop below, which reads three indices at a time and looks up vertices
    // by them unchecked.
    ASSERT_EQ(mesh.validate(), "");
    ASSERT_FALSE(mesh.triangles().empty());
    EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());
    EXPECT_EQ(mesh.uv().size(), mesh.vertices().size());
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(mesh.bounds().size()[a], GetParam().size[a], 1e-4f) << a;
    EXPECT_NEAR(glm::length(mesh.bounds().center), 0.f, 1e-4f);

    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (glm::length(face) < 1e-7f) continue;  // the sliver at a pole
        const Vec3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.f;
        const Vec3 normal = mesh.normals()[t[i]] + mesh.normals()[t[i + 1]] + mesh.normals()[t[i + 2]];
        // Clockwise from outside: the winding, the normals and the way out all agree.
        EXPECT_GT(glm::dot(face, normal), 0.f) << "triangle " << i / 3;
        // A height of 0 marks the flat shape. Its triangles lie in the plane y = 0, so the way
        // from the origin to their centres is at right angles to the face and the dot product
        // would be 0.
        if (GetParam().size.y > 0.f) {
            EXPECT_GT(glm::dot(face, centre), 0.f) << "triangle " << i / 3;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitives,
    ::testing::Values(Shape{"box", [] { return engine::makeBox({2, 1, 3}); }, {2, 1, 3}},
                      Shape{"cylinder", [] { return engine::makeCylinder(0.5f, 2.f); }, {1, 2, 1}},
                      Shape{"sphere", [] { return engine::makeSphere(0.5f); }, {1, 1, 1}},
                      Shape{"capsule", [] { return engine::makeCapsule(0.5f, 3.f); }, {1, 3, 1}},
                      Shape{"plane", [] { return engine::makePlane(10.f, 4.f, 3); }, {10, 0, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Primitives, APlaneFacesUp) {
    const Mesh plane = engine::makePlane();
    const auto& v = plane.vertices();
    const auto& t = plane.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3)
        EXPECT_GT(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0.f);
}

}  // namespace
