#pragma once
// Shapes the generated art is made of: shared unit meshes placed and sized by their
// transforms, so a thousand boxes share one mesh.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"

namespace engine {
class World;
}

namespace content {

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
