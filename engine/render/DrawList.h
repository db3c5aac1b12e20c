#pragma once
// What one camera draws in a frame, grouped for instancing: every item that shares a
// mesh run and a material becomes one instance of one batch, so a frame issues a draw
// call per (material, mesh run) and not per object.
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class Material;
class Mesh;

struct DrawItem {
    const Mesh* mesh = nullptr;
    std::uint32_t subMesh = 0;
    const Material* material = nullptr;
    Mat4 model{1.f};
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
};

// Per-instance data as the vertex shader reads it.
struct InstanceData {
    float model[16];
    float normal[9];  // inverse transpose of the model's upper 3 x 3, column by column
};

struct Batch {
    // The run it draws, or every run of the mesh at once (kAllRuns) in a shadow list.
    static constexpr std::uint32_t kAllRuns = 0xffffffffu;
    const Mesh* mesh = nullptr;
    std::uint32_t subMesh = 0;
    const Material* material = nullptr;  // null in a shadow list
    bool receiveShadows = true;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

class DrawList {
public:
    // InOrder keeps the order items were added in (see-through surfaces, farthest
    // first), joining only neighbours that share a mesh run and material.
    enum class Kind { Colour, Shadow, InOrder };

    void clear();
    void add(const DrawItem& item);
    // Shadow lists group by mesh alone: depth does not care about materials, so a mesh
    // whose runs follow each other draws them all in one call, once where it stands.
    void build(Kind kind);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<InstanceData>& instances() const { return instances_; }
    bool empty() const { return items_.empty(); }

private:
    struct Key {
        std::uintptr_t material, mesh;
        std::uint32_t run;
        bool receiveShadows;
        std::uint32_t item;
        auto tied() const { return std::tie(material, mesh, run, receiveShadows, item); }
        bool operator<(const Key& o) const { return tied() < o.tied(); }
        bool sameBatch(const Key& o) const {
            return material == o.material && mesh == o.mesh && run == o.run && receiveShadows == o.receiveShadows;
        }
    };

    std::vector<DrawItem> items_;
    std::vector<Key> keys_;
    std::vector<Batch> batches_;
    std::vector<InstanceData> instances_;
};

}  // namespace engine
