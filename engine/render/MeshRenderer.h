#pragma once
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class Mesh;

// Draws a mesh at its object's transform. The mesh is shared: renderers that hold the
// same mesh show a change to it at once.
class MeshRenderer : public RenderComponent {
public:
    MeshRenderer() : RenderComponent(true) {}
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

    Mesh* mesh() const { return mesh_.get(); }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // The world-space box around the mesh as it stands now.
    Bounds worldBounds() const;

    void collect(std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
