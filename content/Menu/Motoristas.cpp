#include "content/Menu/Motoristas.h"

#include <memory>

#include "content/Art/Shapes.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace content {
namespace {

using engine::Color;

engine::GameObject& motorista(engine::World& world) {
    static const auto camisa = std::make_shared<engine::Material>("camisa", Color{0.15f, 0.3f, 0.6f, 1.f});
    static const auto calca = std::make_shared<engine::Material>("calca", Color{0.18f, 0.2f, 0.26f, 1.f});
    static const auto pele = std::make_shared<engine::Material>("pele", Color{0.78f, 0.57f, 0.42f, 1.f});
    static const auto bone = std::make_shared<engine::Material>("bone", Color{0.85f, 0.2f, 0.15f, 1.f});
    static const auto bota = std::make_shared<engine::Material>("bota", Color{0.25f, 0.17f, 0.1f, 1.f});
    engine::GameObject& root = world.createObject("Motorista0");
    engine::Transform& t = root.transform();
    for (float side : {-1.f, 1.f}) {
        caixa(world, t, side < 0 ? "PernaE" : "PernaD", {side * 0.11f, 0.45f, 0.f}, {0.17f, 0.8f, 0.22f}, calca);
        caixa(world, t, side < 0 ? "BotaE" : "BotaD", {side * 0.11f, 0.05f, 0.04f}, {0.18f, 0.1f, 0.3f}, bota);
        caixa(world, t, side < 0 ? "BracoE" : "BracoD", {side * 0.3f, 1.12f, 0.f}, {0.12f, 0.6f, 0.14f}, camisa);
        esfera(world, t, side < 0 ? "MaoE" : "MaoD", {side * 0.3f, 0.78f, 0.f}, 0.06f, pele);
    }
    caixa(world, t, "Tronco", {0.f, 1.15f, 0.f}, {0.46f, 0.66f, 0.26f}, camisa);
    cilindro(world, t, "Pescoco", {0.f, 1.52f, 0.f}, 0.06f, 0.1f, Eixo::Y, pele);
    esfera(world, t, "Cabeca", {0.f, 1.68f, 0.f}, 0.14f, pele);
    cilindro(world, t, "Bone", {0.f, 1.78f, 0.f}, 0.145f, 0.08f, Eixo::Y, bone);
    caixa(world, t, "Aba", {0.f, 1.76f, 0.13f}, {0.24f, 0.02f, 0.14f}, bone);
    return root;
}

}  // namespace

const std::vector<const engine::ObjectTemplate*>& motoristas() {
    static const engine::ObjectTemplate driver{"Motorista0", motorista};
    static const std::vector<const engine::ObjectTemplate*> list{&driver};
    return list;
}

}  // namespace content
