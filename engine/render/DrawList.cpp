#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

InstanceData instanceOf(const Mat4& model) {
    InstanceData data;
    std::memcpy(data.model, &model[0][0], sizeof data.model);
    const glm::mat3 m(model);
    // A degenerate scale has no inverse; its normals do not matter, it has no area.
    const glm::mat3 normal =
        std::abs(glm::determinant(m)) > 1e-12f ? glm::transpose(glm::inverse(m)) : glm::mat3(1.f);
    std::memcpy(data.normal, &normal[0][0], sizeof data.normal);
    return data;
}

}  // namespace

void DrawList::clear() {
    items_.clear();
    batches_.clear();
    instances_.clear();
}

void DrawList::add(const DrawItem& item) { items_.push_back(item); }

void DrawList::build(Kind kind) {
    batches_.clear();
    instances_.clear();
    const bool shadow = kind == Kind::Shadow;
    // Each item's grouping key, worked out once: sorting compares keys many times. The
    // item's place last keeps equal keys in the order added.
    keys_.clear();
    keys_.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& d = items_[i];
        Key k;
        k.material = shadow ? std::uintptr_t{0} : reinterpret_cast<std::uintptr_t>(d.material);
        k.mesh = reinterpret_cast<std::uintptr_t>(d.mesh);
        k.run = shadow && d.mesh->allRuns().count > 0 ? Batch::kAllRuns : d.subMesh;
        k.receiveShadows = !shadow && d.receiveShadows;
        k.item = static_cast<std::uint32_t>(i);
        keys_.push_back(k);
    }
    if (kind != Kind::InOrder) std::sort(keys_.begin(), keys_.end());
    instances_.reserve(items_.size());
    const Key* last = nullptr;
    for (const Key& k : keys_) {
        const DrawItem& d = items_[k.item];
        const bool newBatch = !last || !last->sameBatch(k);
        // A renderer's runs come one after another: drawn all at once, they need one instance.
        if (!newBatch && k.run == Batch::kAllRuns && d.model == items_[last->item].model) continue;
        last = &k;
        if (newBatch) {
            Batch b;
            b.mesh = d.mesh;
            b.subMesh = k.run;
            b.material = shadow ? nullptr : d.material;
            b.receiveShadows = k.receiveShadows;
            b.firstInstance = static_cast<std::uint32_t>(instances_.size());
            batches_.push_back(b);
        }
        ++batches_.back().instanceCount;
        instances_.push_back(instanceOf(d.model));
    }
}

}  // namespace engine
