/*
 * Keeps a renderer's materials beside flags marking which are its private copies, and turns a
 * mesh's runs into draw items. Enabling puts the component on the Renderer's list and disabling
 * takes it off.
 */
#include "engine/render/RenderComponent.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// What a renderer with no material for a run shows: plainly white, not nothing.
const Material& fallbackMaterial() {
    static const Material material("Padrão");
    return material;
}

}  // namespace

void RenderComponent::setMaterial(std::shared_ptr<Material> material) {
    setMaterials({std::move(material)});
}

void RenderComponent::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Every new material counts as shared, even a former private copy, so the next ownMaterial
    // clones it again.
    owned_.assign(materials_.size(), false);
}

Material* RenderComponent::material(std::size_t index) const {
    return index < materials_.size() ? materials_[index].get() : nullptr;
}

Material& RenderComponent::ownMaterial(std::size_t index) {
    // Growing can leave null slots: index 2 on an empty list makes three, and runs 0 and 1 still
    // draw with the fallback.
    if (index >= materials_.size()) {
        materials_.resize(index + 1);
        owned_.resize(index + 1, false);
    }
    if (!owned_[index]) {
        materials_[index] = materials_[index] ? std::make_shared<Material>(*materials_[index])
                                              : std::make_shared<Material>();
        owned_[index] = true;
    }
    return *materials_[index];
}

void RenderComponent::onEnable() { world().module<Renderer>().add(*this); }
void RenderComponent::onDisable() { world().module<Renderer>().remove(*this); }

DrawItem RenderComponent::itemFor(const Mesh& mesh, std::uint32_t subMesh, const Mat4& model) const {
    DrawItem item;
    // The item holds plain pointers, so mesh and material must outlive its drawing.
    item.mesh = &mesh;
    item.subMesh = subMesh;
    const Material* m = material(subMesh);
    item.material = m ? m : &fallbackMaterial();
    item.model = model;
    item.layer = gameObject().layer();
    item.castShadows = castShadows_;
    item.receiveShadows = receiveShadows_;
    return item;
}

}  // namespace engine
