#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace engine {
namespace {

// One id a place: vertices nearer each other than `tolerance` on every axis are one
// place, so a seam's copies, whose sines and cosines differ in the last bits, match.
std::vector<std::uint32_t> placeIds(const std::vector<Vec3>& vertices, float tolerance) {
    // Union-find: every vertex starts as its own root, and matching vertices have their roots
    // joined.
    std::vector<std::uint32_t> parent(vertices.size());
    std::iota(parent.begin(), parent.end(), 0u);
    auto find = [&parent](std::uint32_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    using Cell = std::array<std::int64_t, 3>;
    // A cell is as wide as the tolerance, so two vertices within it lie in the same cell or in
    // touching ones, and 27 lookups find them all. Floor keeps cells even across zero: with a
    // tolerance of 1, -0.2 falls in cell -1 and 0.2 in cell 0.
    auto cellOf = [tolerance](const Vec3& p) {
        return Cell{static_cast<std::int64_t>(std::floor(p.x / tolerance)),
                    static_cast<std::int64_t>(std::floor(p.y / tolerance)),
                    static_cast<std::int64_t>(std::floor(p.z / tolerance))};
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
            return static_cast<std::size_t>(u(c[0]) * 73856093u ^ u(c[1]) * 19349663u ^ u(c[2]) * 83492791u);
        }
    };
    std::unordered_map<Cell, std::vector<std::uint32_t>, CellHash> cells;
    cells.reserve(vertices.size());
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        const Vec3& p = vertices[i];
        const Cell c = cellOf(p);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto found = cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (found == cells.end()) continue;
                    for (std::uint32_t j : found->second) {
                        const Vec3 d = glm::abs(vertices[j] - p);
                        // Joining roots makes nearness chain: with a tolerance of 1, points at 0,
                        // 0.8 and 1.6 become one place though the outer two are further apart than
                        // that.
                        if (std::max({d.x, d.y, d.z}) <= tolerance) parent[find(i)] = find(j);
                    }
                }
        cells[c].push_back(i);
    }
    for (std::uint32_t i = 0; i < parent.size(); ++i) parent[i] = find(i);
    return parent;
}

bool closesAround(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& triangles) {
    float reach = 0.f;
    for (const Vec3& v : vertices) reach = std::max({reach, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    if (!std::isfinite(reach)) return false;
    // A millionth of the farthest coordinate, such as 0.000002 for a reach of 2; the lower bound
    // keeps a mesh gathered at the origin from dividing by zero.
    const std::vector<std::uint32_t> place = placeIds(vertices, std::max(reach, 1e-3f) * 1e-6f);
    // Each edge once, lower place first, +1 run that way and -1 the other: closed when
    // every edge sums to nought.
    std::vector<std::pair<std::uint64_t, int>> edges;
    edges.reserve(triangles.size());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = place[triangles[t]], b = place[triangles[t + 1]], c = place[triangles[t + 2]];
        if (a == b || b == c || c == a) continue;  // no area, nothing drawn
        // A triangle running from place 3 to 7 adds +1 under the key (3, 7) and its neighbour
        // running from 7 to 3 adds -1, so the shared edge cancels.
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
            edges.emplace_back(std::uint64_t{std::min(from, to)} << 32 | std::max(from, to), from < to ? 1 : -1);
    }
    if (edges.empty()) return false;
    std::sort(edges.begin(), edges.end());
    for (std::size_t i = 0; i < edges.size();) {
        int sum = 0;
        std::size_t j = i;
        for (; j < edges.size() && edges[j].first == edges[i].first; ++j) sum += edges[j].second;
        if (sum != 0) return false;
        i = j;
    }
    return true;
}

}  // namespace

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
    // Runs {0, 6} and {6, 3} join into {0, 9}; with {0, 6} and {9, 3} the gap gives an empty run.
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
        // Added at full length, so a triangle of area 3 sways the mean three times as much as one
        // of area 1.
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (Vec3& n : sum) {
        const float len = glm::length(n);
        // A vertex no triangle uses, or whose normals cancel, gets up instead of a division by
        // zero.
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

bool Mesh::closed() const {
    // The cached version starts empty, so version 0 is worked out too. validate() goes first
    // because closesAround() looks up vertices by index without checking them.
    if (closedVersion_ != version_) {
        closed_ = validate().empty() && closesAround(vertices_, triangles_);
        closedVersion_ = version_;
    }
    return closed_;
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
    // The 64-bit sum keeps a start and count near the 32-bit limit from wrapping round to a small
    // number that would pass.
    for (const SubMesh& s : subMeshes_)
        if (s.start % 3 != 0 || s.count % 3 != 0 ||
            std::uint64_t{s.start} + s.count > triangles_.size())
            return "mesh '" + name_ + "': a sub-mesh runs past its triangles";
    return {};
}

}  // namespace engine
