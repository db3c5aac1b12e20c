#include "engine/render/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : RenderComponent(true), mesh_(std::move(mesh)) {
    if (material) setMaterial(std::move(material));
}

Bounds MeshRenderer::worldBounds() const {
    // Without a mesh the box has no size and sits at the object's position.
    if (!mesh_) return Bounds{transform().position(), Vec3(0.f)};
    return transformBounds(mesh_->bounds(), transform().localToWorld());
}

void MeshRenderer::collect(std::vector<DrawItem>& out) {
    if (!mesh_) return;
    const Mat4 model = world().drawnMatrix(transform());
    const Mesh* standIn = mesh_->standIn();
    const Mesh& drawn = standIn ? *standIn : *mesh_;
    const Mat4 placed = standIn ? model * mesh_->standInPlacement() : model;
    // Runs are counted on the mesh drawn, since itemFor() indexes into that one.
    const std::size_t runs = drawn.subMeshCount();
    for (std::size_t i = 0; i < runs; ++i) out.push_back(itemFor(drawn, static_cast<std::uint32_t>(i), placed));
}

}  // namespace engine
