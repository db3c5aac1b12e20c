#pragma once
// The building blocks of the trucks' generated art: shared unit meshes placed and sized
// by their transforms, and the materials every truck shares (chrome, rubber, lamps...).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"

namespace engine {
class World;
}

namespace content {

struct ArtMaterials {
    std::shared_ptr<engine::Material> cromado;
    std::shared_ptr<engine::Material> preto;     // plastic and chassis
    std::shared_ptr<engine::Material> borracha;  // tyres and mud flaps
    std::shared_ptr<engine::Material> vidro;
    std::shared_ptr<engine::Material> lenteSeta;     // turn-signal lens, orange
    std::shared_ptr<engine::Material> lampadaSeta;   // the lamp, glows while lit
    std::shared_ptr<engine::Material> luzFreio;      // brake lights, glow
    std::shared_ptr<engine::Material> lanterna;      // rear lamp lenses, unlit
    std::shared_ptr<engine::Material> farol;
    std::shared_ptr<engine::Material> pele;
    std::shared_ptr<engine::Material> camisa;
    std::shared_ptr<engine::Material> lona;          // the tarpaulin over a load
    std::shared_ptr<engine::Material> painel;        // dashboard face
    std::shared_ptr<engine::Material> ponteiro;      // needles

    static ArtMaterials make();
};

enum class Eixo { X, Y, Z };

engine::GameObject& grupo(engine::World& world, engine::Transform& parent, std::string name,
                          const engine::Vec3& position = engine::Vec3(0.f));
engine::GameObject& caixa(engine::World& world, engine::Transform& parent, std::string name,
                          const engine::Vec3& centre, const engine::Vec3& size,
                          std::shared_ptr<engine::Material> material);
engine::GameObject& cilindro(engine::World& world, engine::Transform& parent, std::string name,
                             const engine::Vec3& centre, float radius, float length, Eixo axis,
                             std::shared_ptr<engine::Material> material);
engine::GameObject& esfera(engine::World& world, engine::Transform& parent, std::string name,
                           const engine::Vec3& centre, float radius,
                           std::shared_ptr<engine::Material> material);

}  // namespace content
