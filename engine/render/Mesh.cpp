#include "engine/render/Mesh.h"

namespace engine {

void Mesh::setVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    recalculateBounds();
    markModified();
}

void Mesh::setNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    markModified();
}

void Mesh::setUv(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    markModified();
}

void Mesh::setColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    markModified();
}

void Mesh::setTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    markModified();
}

void Mesh::setSubMeshes(std::vector<SubMesh> subMeshes) {
    subMeshes_ = std::move(subMeshes);
    markModified();
}

void Mesh::setStandIn(std::shared_ptr<const Mesh> mesh, const Mat4& placement) {
    standIn_ = std::move(mesh);
    standInPlacement_ = placement;
    standInVersion_ = version_;
}

void Mesh::setCoarser(std::shared_ptr<const Mesh> mesh, float pixels) {
    coarser_ = std::move(mesh);
    coarserBelow_ = pixels;
}

SubMesh Mesh::subMesh(std::size_t index) const {
    if (subMeshes_.empty())
        return index == 0 ? SubMesh{0, static_cast<std::uint32_t>(triangles_.size())} : SubMesh{};
    return index < subMeshes_.size() ? subMeshes_[index] : SubMesh{};
}

SubMesh Mesh::allRuns() const {
    if (subMeshes_.empty()) return subMesh(0);
    for (std::size_t i = 1; i < subMeshes_.size(); ++i)
        if (subMeshes_[i].start != subMeshes_[i - 1].start + subMeshes_[i - 1].count) return {};
    const SubMesh& last = subMeshes_.back();
    return {subMeshes_.front().start, last.start + last.count - subMeshes_.front().start};
}

void Mesh::recalculateNormals() {
    std::vector<Vec3> sum(vertices_.size(), Vec3(0.f));
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // Clockwise winding seen from the front in a left-handed frame: this cross product
        // points out of the front face, with a length of twice the triangle's area.
        const Vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (Vec3& n : sum) {
        const float len = glm::length(n);
        n = len > 0.f ? n / len : axis::up;
    }
    normals_ = std::move(sum);
    markModified();
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    Vec3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

std::string Mesh::validate() const {
    const std::size_t n = vertices_.size();
    if (triangles_.size() % 3 != 0)
        return "mesh '" + name_ + "': " + std::to_string(triangles_.size()) +
               " triangle indices is not a multiple of 3";
    for (std::uint32_t i : triangles_)
        if (i >= n)
            return "mesh '" + name_ + "': triangle index " + std::to_string(i) + " but only " +
                   std::to_string(n) + " vertices";
    auto countWrong = [n](std::size_t count) { return count != 0 && count != n; };
    if (countWrong(normals_.size())) return "mesh '" + name_ + "': normals do not match vertices";
    if (countWrong(uv_.size())) return "mesh '" + name_ + "': uv does not match vertices";
    if (countWrong(colors_.size())) return "mesh '" + name_ + "': colours do not match vertices";
    for (const SubMesh& s : subMeshes_)
        if (s.start % 3 != 0 || s.count % 3 != 0 ||
            std::uint64_t{s.start} + s.count > triangles_.size())
            return "mesh '" + name_ + "': a sub-mesh runs past its triangles";
    return {};
}

}  // namespace engine
