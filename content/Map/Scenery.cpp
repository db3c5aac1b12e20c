#include "content/Map/Scenery.h"

#include <cmath>

#include "content/Data/Layers.h"
#include "content/Map/MapMaterials.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {
// Drawn chunks are smaller than solid ones: a chunk is drawn whole (into the shadow map
// too) wherever a corner of it is in sight, and a smaller one sends fewer unseen
// triangles to the graphics card for a few more draw calls.
constexpr float kDrawnChunk = 250.f;  // m
constexpr float kSolidChunk = 500.f;  // m
}

Scenery::Key Scenery::key(const engine::Vec3& p, float chunk) {
    return {static_cast<int>(std::floor(p.x / chunk)), static_cast<int>(std::floor(p.z / chunk))};
}

MeshBuilder& Scenery::draw(const engine::Vec3& where) {
    return draw_.try_emplace(key(where, kDrawnChunk), kRuns).first->second;
}

MeshBuilder& Scenery::solid(const engine::Vec3& where) {
    return solid_.try_emplace(key(where, kSolidChunk), 1).first->second;
}

void Scenery::finish(engine::World& world, engine::Transform& root, const MapMaterials& m) {
    engine::GameObject& group = world.createObject("Cenario", &root);
    const std::vector<std::shared_ptr<engine::Material>> materials{
        m.metal, m.luz, m.concreto, m.placa, m.letreiro, m.vermelho, m.verde, m.paredes, m.tijolo, m.vidro, m.telhado,
        m.tronco, m.folhas, m.asfalto};
    for (auto& [k, builder] : draw_) {
        if (builder.empty()) continue;
        engine::GameObject& part = world.createObject("Objetos", &group.transform());
        part.addComponent<engine::MeshRenderer>(builder.finish("Cenario")).setMaterials(materials);
    }
    for (auto& [k, builder] : solid_) {
        if (builder.empty()) continue;
        engine::GameObject& part = world.createObject("Solidos", &group.transform());
        part.setLayer(layer::kWalls);
        part.addComponent<engine::MeshCollider>().setSharedMesh(builder.finish("Solidos"));
    }
}

}  // namespace content
