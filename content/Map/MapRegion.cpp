#include "content/Map/MapRegion.h"

#include <cmath>

#include "content/Art/Shapes.h"
#include "content/Data/JsonReader.h"
#include "content/Data/Layers.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/GPS/GPSOffset.h"

namespace content {
namespace {

using engine::Vec3;

constexpr float kWorldExtent = 20000.f;  // m, how far from the origin anything may be
constexpr float kRoadTop = 0.06f;        // m, the road's surface above its centre line
constexpr float kRoadDepth = 0.5f;       // m, below the surface down to the foundation
constexpr float kDashLength = 3.f, kDashGap = 5.f, kDashWidth = 0.18f;  // m

Vec3 vec3(const std::array<float, 3>& v) { return {v[0], v[1], v[2]}; }

Vec3 vec3(JsonReader& node, std::string_view key, float min, float max) {
    const std::vector<float> v = node.numbers(key, 3, min, max);
    return {v[0], v[1], v[2]};
}

engine::Color colour(JsonReader& node, std::string_view key) {
    const Vec3 c = vec3(node, key, 0.f, 1.f);
    return {c.x, c.y, c.z, 1.f};
}

RegionData readRegion(JsonReader& root) {
    RegionData region;
    region.nome = root.text("nome");
    region.indice = root.integer("indice", 3, 7);
    region.posicao = vec3(root, "posicao", -kWorldExtent, kWorldExtent);
    JsonReader chao = root.object("chao");
    region.chaoTamanho = chao.number("tamanho", 10.f, 10000.f);
    region.ladrilho = chao.number("ladrilho", 5.f, 200.f);
    region.chaoCor = colour(chao, "cor");
    chao.finish();
    root.array("estradas", 64, [&](JsonReader& node, std::size_t) {
        RoadData road;
        road.nome = node.text("nome");
        road.largura = node.number("largura", 2.f, 40.f);
        for (const auto& p : node.triples("pontos", 1000, -kWorldExtent, kWorldExtent)) road.pontos.push_back(vec3(p));
        if (road.pontos.size() < 2) node.fail("pontos", "needs at least two points");
        node.finish();
        region.estradas.push_back(std::move(road));
    });
    root.array("construcoes", 256, [&](JsonReader& node, std::size_t) {
        BuildingData building;
        building.nome = node.text("nome");
        building.posicao = vec3(node, "posicao", -kWorldExtent, kWorldExtent);
        building.tamanho = vec3(node, "tamanho", 0.5f, 500.f);
        building.cor = colour(node, "cor");
        node.finish();
        region.construcoes.push_back(std::move(building));
    });
    for (const auto& p : root.triples("arvores", 4096, -kWorldExtent, kWorldExtent)) region.arvores.push_back(vec3(p));
    root.finish();
    return region;
}

std::shared_ptr<engine::Material> material(std::string name, engine::Color colour) {
    return std::make_shared<engine::Material>(std::move(name), colour);
}

// A box that is seen and stood on.
engine::GameObject& solid(engine::World& world, engine::Transform& parent, std::string name, const Vec3& centre,
                          const Vec3& size, std::shared_ptr<engine::Material> look) {
    engine::GameObject& box = caixa(world, parent, std::move(name), centre, size, std::move(look));
    box.addComponent<engine::BoxCollider>();  // a unit box, scaled with the object
    return box;
}

void buildGround(engine::World& world, engine::Transform& root, const RegionData& region) {
    engine::GameObject& ground = grupo(world, root, "Chao");
    auto look = material("grama", region.chaoCor);
    ground.addComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::makePlane(region.chaoTamanho, region.chaoTamanho, 1)), look);
    // Many tiles rather than one huge box: wheel rays stay exact near the ground.
    const int tiles = static_cast<int>(std::ceil(region.chaoTamanho / region.ladrilho));
    const float start = -0.5f * tiles * region.ladrilho + 0.5f * region.ladrilho;
    for (int i = 0; i < tiles; ++i)
        for (int j = 0; j < tiles; ++j) {
            engine::GameObject& tile = world.createObject("Ladrilho", &ground.transform());
            tile.transform().setLocalPosition({start + i * region.ladrilho, -0.5f, start + j * region.ladrilho});
            tile.addComponent<engine::BoxCollider>().setSize({region.ladrilho, 1.f, region.ladrilho});
        }
}

void buildRoad(engine::World& world, engine::Transform& root, const RoadData& road) {
    static const auto asphalt = material("asfalto", {0.17f, 0.17f, 0.19f, 1.f});
    static const auto paint = material("faixa", {0.95f, 0.82f, 0.25f, 1.f});
    engine::GameObject& group = grupo(world, root, road.nome);
    for (std::size_t i = 0; i + 1 < road.pontos.size(); ++i) {
        const Vec3 a = road.pontos[i], b = road.pontos[i + 1];
        const Vec3 along = b - a;
        const float length = glm::length(along);
        if (length < 0.01f) continue;
        // Each stretch is a slab turned along its segment; its top is the road surface, and
        // it reaches down to the ground where the road climbs.
        const float yaw = glm::degrees(std::atan2(along.x, along.z));
        const float pitch = -glm::degrees(std::asin(along.y / length));
        const float depth = kRoadDepth + std::max(a.y, b.y);
        engine::GameObject& slab = world.createObject("Trecho" + std::to_string(i), &group.transform());
        slab.transform().setLocalPosition((a + b) * 0.5f);
        slab.transform().setLocalRotation(engine::euler(pitch, yaw, 0.f));
        // Slightly longer than the segment, so neighbours overlap at the joints.
        solid(world, slab.transform(), "Asfalto", {0.f, kRoadTop - depth * 0.5f, 0.f},
              {road.largura, depth, length + 0.6f}, asphalt);
        for (float d = -0.5f * length + kDashGap * 0.5f; d + kDashLength < 0.5f * length; d += kDashLength + kDashGap)
            caixa(world, slab.transform(), "Faixa", {0.f, kRoadTop + 0.01f, d + 0.5f * kDashLength},
                  {kDashWidth, 0.02f, kDashLength}, paint);
    }
}

void buildBuilding(engine::World& world, engine::Transform& root, const BuildingData& building) {
    engine::GameObject& box =
        solid(world, root, building.nome, building.posicao + Vec3(0.f, building.tamanho.y * 0.5f, 0.f),
              building.tamanho, material(building.nome, building.cor));
    box.setLayer(layer::kWalls);
    caixa(world, box.transform(), "Telhado", {0.f, 0.52f, 0.f}, {1.04f, 0.04f, 1.04f},
          material("telhado", {0.45f, 0.22f, 0.16f, 1.f}));
}

void buildTree(engine::World& world, engine::Transform& root, const Vec3& foot) {
    static const auto bark = material("tronco", {0.36f, 0.25f, 0.16f, 1.f});
    static const auto leaves = material("copa", {0.16f, 0.40f, 0.17f, 1.f});
    engine::GameObject& tree = grupo(world, root, "Arvore", foot);
    engine::GameObject& trunk = cilindro(world, tree.transform(), "Tronco", {0.f, 2.f, 0.f}, 0.3f, 4.f, Eixo::Y, bark);
    trunk.addComponent<engine::BoxCollider>();
    trunk.setLayer(layer::kWalls);
    esfera(world, tree.transform(), "Copa", {0.f, 5.f, 0.f}, 2.4f, leaves);
}

}  // namespace

std::filesystem::path regionFolder() { return BOLEIA_MAP_DATA_DIR; }

std::optional<RegionData> loadRegion(const std::filesystem::path& file, std::string& error) {
    try {
        const nlohmann::json document = JsonReader::parseFile(file);
        JsonReader root(document, file.filename().string());
        return readRegion(root);
    } catch (const CatalogueError& e) {
        error = e.what();
        return std::nullopt;
    }
}

void buildRegion(engine::World& world, const RegionData& region) {
    engine::GameObject& root = world.createObject(region.nome);
    // The region's own marker: it moves the shared map root here when the region loads.
    engine::GameObject& marker = grupo(world, root.transform(), "GPSOffset", region.posicao);
    marker.addComponent<game::GPSOffset>();
    buildGround(world, root.transform(), region);
    for (const RoadData& road : region.estradas) buildRoad(world, root.transform(), road);
    for (const BuildingData& building : region.construcoes) buildBuilding(world, root.transform(), building);
    for (const Vec3& foot : region.arvores) buildTree(world, root.transform(), foot);
}

}  // namespace content
