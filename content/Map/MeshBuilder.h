#pragma once
// Gathers the triangles of many static shapes into one mesh with a run per material, so
// a whole town draws in a few calls. Faces are flat-shaded; uv are in metres so tiling
// textures keep their scale on any size of shape.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {
class Mesh;
}

namespace content {

class MeshBuilder {
public:
    explicit MeshBuilder(std::size_t runs = 1) : runs_(runs) {}

    std::uint32_t vertex(const engine::Vec3& p, const engine::Vec3& n, const engine::Vec2& uv,
                         const engine::Color& c = engine::Color::white());
    void triangle(std::size_t run, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // a, b, c, d go clockwise seen from the front.
    void quad(std::size_t run, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A flat face from `corner` along e1 then e2; cross(e1, e2) points out of its front.
    void face(std::size_t run, const engine::Vec3& corner, const engine::Vec3& e1, const engine::Vec3& e2,
              const engine::Color& c = engine::Color::white());
    // A box turned by `yaw` degrees about the vertical, standing on `foot`; no bottom face.
    void box(std::size_t run, const engine::Vec3& foot, const engine::Vec3& size, float yaw,
             const engine::Color& c = engine::Color::white());
    // A box along any three axes (unit, at right angles), centred on `centre`.
    void orientedBox(std::size_t run, const engine::Vec3& centre, const engine::Vec3& x, const engine::Vec3& y,
                     const engine::Vec3& z, const engine::Vec3& size, const engine::Color& c = engine::Color::white());
    // Upright prisms and cones standing on `foot`.
    void cylinder(std::size_t run, const engine::Vec3& foot, float radius, float height, int sides,
                  const engine::Color& c = engine::Color::white());
    void cone(std::size_t run, const engine::Vec3& foot, float radius, float height, int sides,
              const engine::Color& c = engine::Color::white());
    // A rounded crown: a low-poly ball squashed to `height`.
    void blob(std::size_t run, const engine::Vec3& centre, float radius, float height,
              const engine::Color& c = engine::Color::white());

    bool empty() const;
    std::size_t vertexCount() const { return positions_.size(); }
    const std::vector<engine::Vec3>& positions() const { return positions_; }
    // The mesh so far; the builder is left empty.
    std::shared_ptr<engine::Mesh> finish(std::string name);

private:
    std::size_t runs_;
    std::vector<engine::Vec3> positions_, normals_;
    std::vector<engine::Vec2> uv_;
    std::vector<engine::Color> colours_;
    std::vector<std::vector<std::uint32_t>> triangles_ = std::vector<std::vector<std::uint32_t>>(runs_);
};

}  // namespace content
