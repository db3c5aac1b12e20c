#include "content/Trucks/Art/ArtKit.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

namespace {

using engine::Color;
using engine::Material;
using engine::Vec3;

std::shared_ptr<Material> material(std::string name, Color color, bool glow = false) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->setEmission(glow);
    return m;
}

const std::shared_ptr<engine::Mesh>& unitBox() {
    static const auto mesh = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)));
    return mesh;
}

const std::shared_ptr<engine::Mesh>& unitCylinder() {
    static const auto mesh = std::make_shared<engine::Mesh>(engine::makeCylinder(0.5f, 1.f, 20));
    return mesh;
}

const std::shared_ptr<engine::Mesh>& unitSphere() {
    static const auto mesh = std::make_shared<engine::Mesh>(engine::makeSphere(0.5f, 16, 10));
    return mesh;
}

engine::GameObject& shape(engine::World& world, engine::Transform& parent, std::string name,
                          const Vec3& centre, const Vec3& scale, const std::shared_ptr<engine::Mesh>& mesh,
                          std::shared_ptr<Material> mat) {
    engine::GameObject& go = world.createObject(std::move(name), &parent);
    go.transform().setLocalPosition(centre);
    go.transform().setLocalScale(scale);
    go.addComponent<engine::MeshRenderer>(mesh, std::move(mat));
    return go;
}

}  // namespace

ArtMaterials ArtMaterials::make() {
    return {
        .cromado = material("cromado", {0.85f, 0.86f, 0.9f, 1.f}),
        .preto = material("preto", {0.08f, 0.08f, 0.09f, 1.f}),
        .borracha = material("borracha", {0.05f, 0.05f, 0.05f, 1.f}),
        .vidro = material("vidro", {0.35f, 0.45f, 0.55f, 1.f}),
        .lenteSeta = material("lente seta", {1.f, 0.55f, 0.05f, 1.f}),
        .lampadaSeta = material("lampada seta", {1.f, 0.7f, 0.1f, 1.f}, true),
        .luzFreio = material("luz de freio", {1.f, 0.05f, 0.05f, 1.f}, true),
        .lanterna = material("lanterna", {0.45f, 0.03f, 0.03f, 1.f}),
        .farol = material("farol", {1.f, 1.f, 0.92f, 1.f}, true),
        .pele = material("pele", {0.78f, 0.57f, 0.42f, 1.f}),
        .camisa = material("camisa", {0.15f, 0.3f, 0.6f, 1.f}),
        .lona = material("lona", {0.2f, 0.35f, 0.2f, 1.f}),
        .painel = material("painel", {0.12f, 0.12f, 0.13f, 1.f}),
        .ponteiro = material("ponteiro", {1.f, 0.3f, 0.1f, 1.f}, true),
    };
}

engine::GameObject& grupo(engine::World& world, engine::Transform& parent, std::string name,
                          const Vec3& position) {
    engine::GameObject& go = world.createObject(std::move(name), &parent);
    go.transform().setLocalPosition(position);
    return go;
}

engine::GameObject& caixa(engine::World& world, engine::Transform& parent, std::string name,
                          const Vec3& centre, const Vec3& size, std::shared_ptr<Material> mat) {
    return shape(world, parent, std::move(name), centre, size, unitBox(), std::move(mat));
}

engine::GameObject& cilindro(engine::World& world, engine::Transform& parent, std::string name,
                             const Vec3& centre, float radius, float length, Eixo axis,
                             std::shared_ptr<Material> mat) {
    engine::GameObject& go = shape(world, parent, std::move(name), centre,
                                   {radius * 2.f, length, radius * 2.f}, unitCylinder(), std::move(mat));
    if (axis == Eixo::X) go.transform().setLocalRotation(engine::euler(0.f, 0.f, 90.f));
    if (axis == Eixo::Z) go.transform().setLocalRotation(engine::euler(90.f, 0.f, 0.f));
    return go;
}

engine::GameObject& esfera(engine::World& world, engine::Transform& parent, std::string name,
                           const Vec3& centre, float radius, std::shared_ptr<Material> mat) {
    return shape(world, parent, std::move(name), centre, Vec3(radius * 2.f), unitSphere(), std::move(mat));
}

}  // namespace content
