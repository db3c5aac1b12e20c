#include "content/Map/Terrain.h"

#include <algorithm>
#include <cmath>

#include "content/Map/MapMaterials.h"
#include "content/Map/MeshBuilder.h"
#include "content/Map/RoadNetwork.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kCell = 16.f;        // m, terrain grid
constexpr int kChunkCells = 16;      // cells a chunk side
constexpr float kRidgeHeight = 70.f;  // m, the mountains where the map ends
constexpr float kRidgeWidth = 160.f;  // m, from the edge to their top
constexpr float kWallHeight = 400.f;  // m
const Vec3 kGrassPicture{0.32f, 0.47f, 0.21f};  // the grass picture's mean colour

float smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

float outside(const RegionData& r, float x, float z) {
    const float dx = std::max({r.minimo.x - x, 0.f, x - r.maximo.x});
    const float dz = std::max({r.minimo.y - z, 0.f, z - r.maximo.y});
    return std::sqrt(dx * dx + dz * dz);
}

// Each region's weight at a point: 1 inside, falling off beyond its square.
template <typename F>
void blend(const std::vector<RegionData>& regions, float x, float z, float falloff, F&& each) {
    float total = 0.f;
    std::vector<float> w(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const float d = outside(regions[i], x, z) / falloff;
        w[i] = 1.f / ((1.f + d * d) * (1.f + d * d));
        total += w[i];
    }
    for (std::size_t i = 0; i < regions.size(); ++i) each(regions[i], w[i] / total);
}

}  // namespace

float landHeight(const std::vector<RegionData>& regions, float x, float z) {
    float amplitude = 0.f, edge = 1e9f;
    blend(regions, x, z, 250.f, [&](const RegionData& r, float w) { amplitude += r.estilo.colinas * w; });
    for (const RegionData& r : regions) edge = std::min(edge, outside(r, x, z));
    const float n = 0.5f + 0.3f * std::sin(x / 173.f + 1.3f) * std::sin(z / 211.f + 0.7f) +
                    0.2f * std::sin((0.6f * x + 0.8f * z) / 97.f + 2.1f);
    return amplitude * n + kRidgeHeight * smooth(0.f, kRidgeWidth, edge);
}

engine::Color landColour(const std::vector<RegionData>& regions, float x, float z, float slope) {
    Vec3 grass{0.f}, earth{0.f};
    blend(regions, x, z, 60.f, [&](const RegionData& r, float w) {
        grass += Vec3(r.estilo.grama.r, r.estilo.grama.g, r.estilo.grama.b) * w;
        earth += Vec3(r.estilo.terra.r, r.estilo.terra.g, r.estilo.terra.b) * w;
    });
    // Patches and bare slopes break the green up.
    const float patch = 0.5f + 0.5f * std::sin(x / 37.f + std::sin(z / 53.f) * 2.f) * std::sin(z / 41.f + 0.4f);
    const float bare = std::clamp(slope * 2.2f - 0.25f, 0.f, 1.f) * 0.8f + patch * 0.25f;
    const Vec3 c = glm::mix(grass * (0.9f + 0.2f * patch), earth, std::clamp(bare, 0.f, 1.f));
    // The land is drawn on the grass picture, which is green already: the tint is the
    // region's colour over the picture's own, so dry yellow land shows yellow.
    const Vec3 tint = c / kGrassPicture;
    return {tint.x, tint.y, tint.z, 1.f};
}

void buildTerrain(engine::World& world, engine::Transform& root, const RoadNetwork& map, int region,
                  const MapMaterials& materials) {
    const RegionData& data = map.regions()[static_cast<std::size_t>(region)];
    const Vec2 lo = data.minimo - Vec2(kLandMargin), hi = data.maximo + Vec2(kLandMargin);
    const int cellsX = static_cast<int>(std::ceil((hi.x - lo.x) / kCell));
    const int cellsZ = static_cast<int>(std::ceil((hi.y - lo.y) / kCell));
    // Heights once for the whole grid, so chunks share their edges exactly.
    const int stride = cellsX + 1;
    std::vector<float> h(static_cast<std::size_t>(stride * (cellsZ + 1)));
    for (int j = 0; j <= cellsZ; ++j)
        for (int i = 0; i <= cellsX; ++i)
            h[static_cast<std::size_t>(j * stride + i)] = map.terrainHeight(lo.x + i * kCell, lo.y + j * kCell);
    auto height = [&](int i, int j) {
        i = std::clamp(i, 0, cellsX), j = std::clamp(j, 0, cellsZ);
        return h[static_cast<std::size_t>(j * stride + i)];
    };

    engine::GameObject& land = world.createObject("Terreno", &root);
    for (int cz = 0; cz < cellsZ; cz += kChunkCells)
        for (int cx = 0; cx < cellsX; cx += kChunkCells) {
            MeshBuilder b;
            const int nx = std::min(kChunkCells, cellsX - cx), nz = std::min(kChunkCells, cellsZ - cz);
            for (int j = 0; j <= nz; ++j)
                for (int i = 0; i <= nx; ++i) {
                    const int gi = cx + i, gj = cz + j;
                    const float x = lo.x + gi * kCell, z = lo.y + gj * kCell;
                    const float dx = (height(gi + 1, gj) - height(gi - 1, gj)) / (2.f * kCell);
                    const float dz = (height(gi, gj + 1) - height(gi, gj - 1)) / (2.f * kCell);
                    const Vec3 n = glm::normalize(Vec3(-dx, 1.f, -dz));
                    b.vertex({x, height(gi, gj), z}, n, {x, z},
                             landColour(map.regions(), x, z, std::sqrt(dx * dx + dz * dz)));
                }
            const auto row = static_cast<std::uint32_t>(nx + 1);
            for (int j = 0; j < nz; ++j)
                for (int i = 0; i < nx; ++i) {
                    const std::uint32_t k = static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
                    b.quad(0, k, k + row, k + row + 1, k + 1);
                }
            auto mesh = b.finish("Terreno");
            engine::GameObject& chunk = world.createObject("Trecho", &land.transform());
            // Gentle land only shades itself, which its lighting already does; casting would
            // put its triangles in the shadow map twice over for nothing.
            chunk.addComponent<engine::MeshRenderer>(mesh, materials.terreno).setCastShadows(false);
        }
    // The drawn chunks' very triangles, as one field: no tree to build when the region loads.
    engine::GameObject& ground = world.createObject("Chao", &land.transform());
    ground.transform().setLocalPosition({lo.x, 0.f, lo.y});
    ground.addComponent<engine::HeightfieldCollider>().setHeights(stride, cellsZ + 1, kCell, std::move(h));

    // The land's far edges: a truck that climbs the ridge still meets a wall.
    engine::GameObject& walls = world.createObject("Limites", &root);
    const Vec2 mid = (lo + hi) * 0.5f, size = hi - lo;
    const float y = kRidgeHeight;
    struct Side {
        Vec3 centre, size;
    };
    const Side sides[] = {{{lo.x, y, mid.y}, {4.f, kWallHeight, size.y}},
                          {{hi.x, y, mid.y}, {4.f, kWallHeight, size.y}},
                          {{mid.x, y, lo.y}, {size.x, kWallHeight, 4.f}},
                          {{mid.x, y, hi.y}, {size.x, kWallHeight, 4.f}}};
    for (const Side& side : sides) {
        engine::GameObject& wall = world.createObject("Muro", &walls.transform());
        wall.transform().setLocalPosition(side.centre);
        wall.addComponent<engine::BoxCollider>().setSize(side.size);
    }
}

}  // namespace content
