#pragma once
// Geometry as plain data. Anyone may rewrite it; `version()` changes with every change
// so that the GPU copy and the colliders built from it know to refresh. Writes through
// the mutable accessors must be followed by markModified().
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/GpuSlot.h"

namespace engine {

// A run of triangles() drawn with one material: indices [start, start + count).
struct SubMesh {
    std::uint32_t start = 0;
    std::uint32_t count = 0;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    // Three indices into vertices() a triangle, clockwise seen from the front.
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

    void setVertices(std::vector<Vec3> vertices);
    void setNormals(std::vector<Vec3> normals);
    void setUv(std::vector<Vec2> uv);
    void setColors(std::vector<Color> colors);
    void setTriangles(std::vector<std::uint32_t> triangles);
    // Splits triangles() into runs, one a material; none set means one run of them all.
    void setSubMeshes(std::vector<SubMesh> subMeshes);
    std::size_t subMeshCount() const { return subMeshes_.empty() ? 1 : subMeshes_.size(); }
    SubMesh subMesh(std::size_t index) const;
    // Every run as one, where the runs follow each other without a gap; else a run of
    // no triangles.
    SubMesh allRuns() const;

    std::vector<Vec3>& mutableVertices() { return vertices_; }
    std::vector<Vec3>& mutableNormals() { return normals_; }
    std::vector<Vec2>& mutableUv() { return uv_; }
    std::vector<Color>& mutableColors() { return colors_; }
    void markModified() { ++version_; }

    // Smooth normals: each vertex gets the area-weighted mean of its triangles' normals.
    void recalculateNormals();
    void recalculateBounds();
    // Bounds as last recalculated (setVertices recalculates them).
    const Bounds& bounds() const { return bounds_; }

    // A hint that the geometry changes often, so the GPU copy is kept in a stream buffer.
    void markDynamic() { dynamic_ = true; }
    bool dynamic() const { return dynamic_; }

    // A mesh that draws the same picture with fewer triangles (the same surfaces, runs
    // and uv), placed by `placement` in this mesh's frame: drawn in this one's place for
    // as long as this one stays as it is now. A surface split finely so that it can be
    // reshaped later (a dent) draws as the shared shape it still is, batched with it.
    void setStandIn(std::shared_ptr<const Mesh> mesh, const Mat4& placement = Mat4(1.f));
    // The stand-in while it holds: null once this mesh has changed.
    const Mesh* standIn() const { return standIn_ && standInVersion_ == version_ ? standIn_.get() : nullptr; }
    const Mat4& standInPlacement() const { return standInPlacement_; }

    // A mesh with fewer triangles and the same runs, drawn instead where this one is
    // thinner on screen than `pixels` (and in the shadow map than that many texels): a
    // round shape's facets only show on a large one. Its girth is the middle one of its
    // three sizes, the way a rod or a disc looks round across it.
    void setCoarser(std::shared_ptr<const Mesh> mesh, float pixels);
    const Mesh* coarser() const { return coarser_.get(); }
    float coarserBelow() const { return coarserBelow_; }

    // Whether the triangles close around solids: every edge, taken between places (the
    // split copies of a vertex at one place count as one), is run along as often one way
    // as the other. Seen from outside, such a mesh shows only its front faces, so the
    // nearest surface along any line of sight is a front face. Worked out once a version.
    bool closed() const;

    std::uint64_t version() const { return version_; }
    // The renderer's copy, refreshed when version() moves on.
    GpuSlot& gpu() const { return gpu_; }
    // Names what is wrong (indices out of range, attribute counts that differ from the
    // vertex count, runs past the end), or an empty string when the mesh can be drawn.
    std::string validate() const;

private:
    std::string name_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
    bool dynamic_ = false;
    std::uint64_t version_ = 0;
    std::shared_ptr<const Mesh> standIn_;
    Mat4 standInPlacement_{1.f};
    std::uint64_t standInVersion_ = 0;
    std::shared_ptr<const Mesh> coarser_;
    float coarserBelow_ = 0.f;
    mutable bool closed_ = false;
    mutable std::optional<std::uint64_t> closedVersion_;  // the version closed_ was worked out for
    mutable GpuSlot gpu_;
};

}  // namespace engine
