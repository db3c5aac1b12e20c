/*
 * Keeps checked copies of a mesh's vertices and triangles and builds Bullet shapes from them on
 * request. setSharedMesh empties the copies before testing the new mesh, so a null or refused one
 * leaves vertices_ empty, which makeShape takes as the sign to return an empty compound. Otherwise
 * the scale is baked into the points, which become a hull on a body and exact triangles elsewhere.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr float kHullMargin = 0.01f;  // metres Bullet adds around a hull

// The scaled triangles a Bullet mesh shape reads, kept alive with the shape.
struct Triangles {
    // Needs at least one triangle and indices in range, which problem() has checked: points[0] and
    // indices[0] are read without a test. Both arrays are filled before mesh is made, because it
    // keeps pointers into them.
    Triangles(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& triangles, const Vec3& scale)
        : indices(triangles.begin(), triangles.end()) {
        points.reserve(vertices.size());
        for (const Vec3& v : vertices) points.push_back(bullet::toBt(v * scale));
        mesh = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(points.size()), points[0].m_floats, static_cast<int>(sizeof(btVector3)));
        // Bounds of the corners the triangles use: given, Bullet skips six passes over them.
        btVector3 lo = points[indices[0]], hi = lo;
        for (int i : indices) lo.setMin(points[i]), hi.setMax(points[i]);
        mesh->setPremadeAabb(lo, hi);
    }
    btAlignedObjectArray<btVector3> points;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
};

// Triangles is the first base so that it is built before the Bullet shape that reads it and
// destroyed after it.
class TriangleMeshShape : private Triangles, public btBvhTriangleMeshShape {
public:
    TriangleMeshShape(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& triangles,
                      const Vec3& scale)
        : Triangles(vertices, triangles, scale), btBvhTriangleMeshShape(Triangles::mesh.get(), true) {}
};

// What is wrong with the mesh as a collider, or nothing.
std::string problem(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& triangles) {
    if (vertices.empty() || triangles.empty()) return "the mesh has no triangles";
    if (triangles.size() % 3 != 0) return "the mesh's triangle list is not a multiple of three";
    // An index past the end would read outside points later on; with 8 vertices, index 8 is
    // already refused.
    for (std::uint32_t i : triangles)
        if (i >= vertices.size()) return "the mesh names vertex " + std::to_string(i) + " of " +
                                         std::to_string(vertices.size());
    return {};
}

}  // namespace

void MeshCollider::setSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    vertices_.clear();
    triangles_.clear();
    if (mesh_) {
        const std::string wrong = problem(mesh_->vertices(), mesh_->triangles());
        if (wrong.empty()) {
            vertices_ = mesh_->vertices();
            triangles_ = mesh_->triangles();
        } else {
            Log::error("MeshCollider on " + gameObject().path() + ": " + wrong + "; it collides with nothing");
        }
    }
    shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale, bool onBody) const {
    if (vertices_.empty()) return std::make_unique<btCompoundShape>();  // nothing to meet
    if (!onBody) return std::make_unique<TriangleMeshShape>(vertices_, triangles_, scale);
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are then worked out once for the whole hull instead
    // of after each point.
    for (const Vec3& v : vertices_) hull->addPoint(bullet::toBt(v * scale), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace engine
