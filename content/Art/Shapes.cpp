/*
 * Makes boxes, cylinders, spheres and empty groups as scene objects. One unit mesh per shape is
 * built on first use and kept for the whole run; caixa, cilindro and esfera turn real sizes into a
 * scale and pass it to shape, which creates the object and its renderer. A change to a shared mesh
 * would show on each object that uses it.
 */
#include "content/Art/Shapes.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

using engine::Material;
using engine::Vec3;

const std::shared_ptr<engine::Mesh>& unitBox() {
    static const auto mesh = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)));
    return mesh;
}

// Round shapes thinner than this on screen draw with fewer facets: the coarser
// outline stays within half a pixel of the fine one.
constexpr float kCoarserBelowPixels = 12.f;

// At the 12 pixel limit the radius is 6 pixels, and the sides of an 8-facet circle fall 6 * (1 -
// cos 22.5°) = 0.46 pixels inside the true one. Fewer coarse facets would need a lower limit.
std::shared_ptr<engine::Mesh> withCoarser(engine::Mesh fine, engine::Mesh coarse) {
    auto mesh = std::make_shared<engine::Mesh>(std::move(fine));
    mesh->setCoarser(std::make_shared<engine::Mesh>(std::move(coarse)), kCoarserBelowPixels);
    return mesh;
}

const std::shared_ptr<engine::Mesh>& unitCylinder() {
    static const auto mesh = withCoarser(engine::makeCylinder(0.5f, 1.f, 20), engine::makeCylinder(0.5f, 1.f, 8));
    return mesh;
}

const std::shared_ptr<engine::Mesh>& unitSphere() {
    static const auto mesh = withCoarser(engine::makeSphere(0.5f, 16, 10), engine::makeSphere(0.5f, 8, 5));
    return mesh;
}

// The size lives in the object's scale, which children inherit, so hang further parts under a
// grupo, which leaves the scale alone.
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
    // Scale acts along the mesh's own axes, before any turn, so the length goes to y whatever
    // `axis` says: radius 0.25 and length 2 give (0.5, 2, 0.5).
    engine::GameObject& go = shape(world, parent, std::move(name), centre,
                                   {radius * 2.f, length, radius * 2.f}, unitCylinder(), std::move(mat));
    // The unit cylinder stands along y, so Eixo::Y needs no turn. Its two ends are alike, so the
    // direction of the quarter turn makes no difference.
    if (axis == Eixo::X) go.transform().setLocalRotation(engine::euler(0.f, 0.f, 90.f));
    if (axis == Eixo::Z) go.transform().setLocalRotation(engine::euler(90.f, 0.f, 0.f));
    return go;
}

engine::GameObject& esfera(engine::World& world, engine::Transform& parent, std::string name,
                           const Vec3& centre, float radius, std::shared_ptr<Material> mat) {
    return shape(world, parent, std::move(name), centre, Vec3(radius * 2.f), unitSphere(), std::move(mat));
}

}  // namespace content
