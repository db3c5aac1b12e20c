#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Material;

// What every drawn component shares: its materials and its part in shadows. Material i
// draws the mesh's run i.
class RenderComponent : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setMaterial(std::shared_ptr<Material> material);
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The shared material at `index`, or null.
    Material* material(std::size_t index = 0) const;
    // This renderer's own copy of material `index`, made on first use (from a plain
    // white material if it had none): a change to it shows on this renderer alone.
    Material& ownMaterial(std::size_t index = 0);

    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool on) { castShadows_ = on; }
    bool receiveShadows() const { return receiveShadows_; }
    void setReceiveShadows(bool on) { receiveShadows_ = on; }

    // Adds what it draws this frame.
    virtual void collect(std::vector<DrawItem>& out) = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    explicit RenderComponent(bool shadows) : castShadows_(shadows), receiveShadows_(shadows) {}
    DrawItem itemFor(const Mesh& mesh, std::uint32_t subMesh, const Mat4& model) const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    bool castShadows_;
    bool receiveShadows_;
};

}  // namespace engine
