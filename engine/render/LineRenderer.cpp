#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Triangles that all face `front`, whatever order their corners come in.
struct RibbonBuilder {
    Vec3 front;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t add(const Vec3& p, const Vec2& t) {
        vertices.push_back(p);
        uv.push_back(t);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Clockwise seen from the front means this cross product points at the viewer.
        const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (glm::dot(n, front) < 0.f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // A fan around `centre` from `from` turned by `angle` about `axis` in `steps` + 1 slices.
    void fan(const Vec3& centre, const Vec3& from, float angle, const Vec3& axis, float radius,
             int steps, const Vec2& t) {
        const std::uint32_t c = add(centre, t);
        std::uint32_t previous = add(centre + from * radius, t);
        for (int j = 1; j <= steps + 1; ++j) {
            const float a = angle * static_cast<float>(j) / static_cast<float>(steps + 1);
            const Vec3 dir = glm::angleAxis(a, axis) * from;
            const std::uint32_t next = add(centre + dir * radius, t);
            triangle(c, previous, next);
            previous = next;
        }
    }
};

// Across the line: perpendicular to both the segment and the facing axis.
Vec3 sideOf(const Vec3& facing, const Vec3& direction) {
    Vec3 side = glm::cross(facing, direction);
    if (glm::length(side) < 1e-6f) side = glm::cross(axis::up, direction);  // a segment along the axis
    if (glm::length(side) < 1e-6f) side = glm::cross(axis::right, direction);
    return glm::normalize(side);
}

}  // namespace

LineRenderer::LineRenderer() : RenderComponent(false), mesh_(std::make_shared<Mesh>("Line")) {
    mesh_->markDynamic();
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::setPositions(std::vector<Vec3> positions) {
    positions_ = std::move(positions);
    dirty_ = true;
}

void LineRenderer::setWidthCurve(WidthCurve curve) {
    width_ = std::move(curve);
    dirty_ = true;
}

void LineRenderer::setCornerVertices(int count) {
    cornerVertices_ = std::max(count, 0);
    dirty_ = true;
}

void LineRenderer::setCapVertices(int count) {
    capVertices_ = std::max(count, 0);
    dirty_ = true;
}

const Mesh& LineRenderer::ribbon() {
    const Vec3 facing = glm::normalize(transform().forward());
    if (dirty_ || facing != builtFacing_) rebuild(facing);
    return *mesh_;
}

void LineRenderer::collect(std::vector<DrawItem>& out) {
    const Mesh& mesh = ribbon();
    if (!mesh.triangles().empty()) out.push_back(itemFor(mesh, 0, Mat4(1.f)));
}

void LineRenderer::rebuild(const Vec3& facing) {
    dirty_ = false;
    builtFacing_ = facing;
    RibbonBuilder b{-facing, {}, {}, {}};

    // Points that repeat the one before add nothing but an undefined direction.
    std::vector<Vec3> points;
    for (const Vec3& p : positions_)
        if (points.empty() || glm::length(p - points.back()) > 1e-6f) points.push_back(p);

    if (points.size() >= 2) {
        std::vector<float> along(points.size(), 0.f);
        for (std::size_t i = 1; i < points.size(); ++i)
            along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
        const float total = along.back();
        auto halfWidth = [&](std::size_t i) { return 0.5f * width_.evaluate(along[i] / total); };
        auto u = [&](std::size_t i) { return along[i] / total; };

        std::vector<Vec3> sides(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec3 dir = glm::normalize(points[i + 1] - points[i]);
            const Vec3 side = sideOf(facing, dir);
            sides[i] = side;
            const float h0 = halfWidth(i), h1 = halfWidth(i + 1);
            const std::uint32_t a = b.add(points[i] + side * h0, {u(i), 1.f});
            const std::uint32_t c = b.add(points[i] - side * h0, {u(i), 0.f});
            const std::uint32_t d = b.add(points[i + 1] + side * h1, {u(i + 1), 1.f});
            const std::uint32_t e = b.add(points[i + 1] - side * h1, {u(i + 1), 0.f});
            b.triangle(a, d, e);
            b.triangle(a, e, c);
        }
        // Bends: fill the wedge between the two segments' edges on both sides; the one
        // on the inside of the bend lies under the segments anyway.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec3& s1 = sides[i - 1];
            const Vec3& s2 = sides[i];
            const float angle = std::atan2(glm::dot(glm::cross(s1, s2), facing), glm::dot(s1, s2));
            if (std::abs(angle) < 1e-4f) continue;
            for (float sign : {1.f, -1.f})
                b.fan(points[i], s1 * sign, angle, facing, halfWidth(i), cornerVertices_,
                      {u(i), 0.5f});
        }
        if (capVertices_ > 0) {
            const std::size_t last = points.size() - 1;
            // Turning a side by a positive angle about the facing axis heads backwards
            // at the start and onwards at the end.
            b.fan(points[0], sides.front(), kPi, facing, halfWidth(0), capVertices_, {0.f, 0.5f});
            b.fan(points[last], -sides.back(), kPi, facing, halfWidth(last), capVertices_,
                  {1.f, 0.5f});
        }
    }

    const std::size_t count = b.vertices.size();
    mesh_->setTriangles({});
    mesh_->setVertices(std::move(b.vertices));
    mesh_->setUv(std::move(b.uv));
    mesh_->setNormals(std::vector<Vec3>(count, -facing));
    mesh_->setTriangles(std::move(b.triangles));
}

}  // namespace engine
