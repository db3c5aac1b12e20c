#include "content/Trucks/Art/PaineisAmassaveis.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Trucks/Tuning/MeshesDeformation.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kCell = 0.2f;   // m, the spacing of a panel's vertices
constexpr int kRoundSegments = 20;
constexpr float kPi = 3.14159265f;

// The drawn panels a knock reaches, on trucks and on trailers (box, doors, container,
// tank); floors, glass, lamps and the chassis stay rigid.
constexpr std::string_view kPanels[] = {"Lataria", "Teto",      "Traseira", "Corpo",  "Bau",   "Porta",
                                        "Portas",  "Conteiner", "Lateral",  "Frente", "Tampa", "Tanque",
                                        "Tabua",   "Cabeceira", "Protetor", "Prancha"};
constexpr float kSmallest = 0.5f;  // m: smaller parts of those names (a filler cap) stay rigid

int cells(float length) { return std::max(1, static_cast<int>(std::ceil(length / kCell))); }

struct Builder {
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t add(const Vec3& p, const Vec3& n, const Vec2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // A grid of (nu + 1) x (nv + 1) vertices at `at(u, v)`; u runs right and v up seen
    // from the front, so bl, tl, tr, br goes round each cell clockwise.
    template <class At>
    void grid(int nu, int nv, const Vec3& normal, At at) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                const Vec2 t{static_cast<float>(i) / static_cast<float>(nu), static_cast<float>(j) / static_cast<float>(nv)};
                add(at(t.x, t.y), normal, t);
            }
        const auto row = static_cast<std::uint32_t>(nu + 1);
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const std::uint32_t bl = first + j * row + i, br = bl + 1, tl = bl + row, tr = tl + 1;
                triangles.insert(triangles.end(), {bl, tl, tr, bl, tr, br});
            }
    }
    std::shared_ptr<engine::Mesh> finish(std::string name) {
        auto mesh = std::make_shared<engine::Mesh>(std::move(name));
        mesh->setVertices(std::move(vertices));
        mesh->setNormals(std::move(normals));
        mesh->setUv(std::move(uv));
        mesh->setTriangles(std::move(triangles));
        return mesh;
    }
};

// The unit box's faces and uv, at `size` metres.
std::shared_ptr<engine::Mesh> panelBox(const Vec3& size) {
    Builder b;
    const Vec3 h = size * 0.5f;
    struct Face {
        Vec3 n, right, up;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    auto extent = [&](const Vec3& axis) { return std::abs(glm::dot(axis, size)); };
    for (const Face& f : faces)
        b.grid(cells(extent(f.right)), cells(extent(f.up)), f.n, [&](float u, float v) {
            return (f.n + f.right * (2.f * u - 1.f) + f.up * (2.f * v - 1.f)) * h;
        });
    return b.finish("PainelCaixa");
}

// The unit cylinder (round along y, flat caps) at `radius` and `height` metres, with
// rings along its length.
std::shared_ptr<engine::Mesh> panelCylinder(float radius, float height) {
    Builder b;
    const float h = height * 0.5f;
    b.grid(kRoundSegments, cells(height), {1, 0, 0}, [&](float u, float v) {
        const float a = 2.f * kPi * u;
        return Vec3(radius * std::cos(a), -h + v * height, radius * std::sin(a));
    });
    for (std::size_t j = 0; j < b.vertices.size(); ++j) b.normals[j] = glm::normalize(Vec3(b.vertices[j].x, 0, b.vertices[j].z));
    for (float side : {-1.f, 1.f}) {
        // Rings from the rim in to the middle, so the ends dent as well.
        const int rings = cells(radius);
        b.grid(kRoundSegments, rings, {0, side, 0}, [&](float u, float v) {
            const float a = 2.f * kPi * (side > 0.f ? 1.f - u : u);
            const float r = radius * (side > 0.f ? v : 1.f - v);
            return Vec3(r * std::cos(a), side * h, r * std::sin(a));
        });
    }
    return b.finish("PainelCilindro");
}

bool isPanel(const engine::GameObject& object) {
    return std::find(std::begin(kPanels), std::end(kPanels), object.name()) != std::end(kPanels);
}

}  // namespace

game::MeshesDeformation& amassavel(engine::GameObject& root) {
    auto& deformation = root.addComponent<game::MeshesDeformation>();
    for (engine::MeshRenderer* renderer : root.getComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::GameObject& panel = renderer->gameObject();
        const engine::Mesh* shape = renderer->mesh();
        if (!shape || !isPanel(panel)) continue;
        engine::Transform& t = panel.transform();
        const Vec3 size = t.localScale();
        if (std::max({size.x, size.y, size.z}) < kSmallest) continue;
        std::shared_ptr<engine::Mesh> cells;
        if (shape->name() == "Box") cells = panelBox(size);
        else if (shape->name() == "Cylinder") cells = panelCylinder(size.x * 0.5f, size.y);
        else continue;
        // Until the first dent the panel draws as the shape it was, in one batch with
        // every other of that shape.
        cells->setStandIn(renderer->sharedMesh(), glm::scale(engine::Mat4(1.f), size));
        renderer->setMesh(std::move(cells));
        t.setLocalScale(Vec3(1.f));
        deformation.meshFilters.emplace_back(renderer);
    }
    return deformation;
}

}  // namespace content
