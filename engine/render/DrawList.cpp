#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <tuple>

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
    auto run = [shadow](const DrawItem& d) {
        return shadow && d.mesh->allRuns().count > 0 ? Batch::kAllRuns : d.subMesh;
    };
    auto key = [shadow, &run](const DrawItem& d) {
        const auto material = shadow ? std::uintptr_t{0} : reinterpret_cast<std::uintptr_t>(d.material);
        return std::make_tuple(material, reinterpret_cast<std::uintptr_t>(d.mesh), run(d),
                               !shadow && d.receiveShadows);
    };
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (kind != Kind::InOrder)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return key(items_[a]) < key(items_[b]); });
    instances_.reserve(items_.size());
    const DrawItem* last = nullptr;
    for (std::size_t i : order) {
        const DrawItem& d = items_[i];
        const bool newBatch = !last || key(*last) != key(d);
        // A renderer's runs come one after another: drawn all at once, they need one instance.
        if (!newBatch && run(d) == Batch::kAllRuns && d.model == last->model) continue;
        last = &d;
        if (newBatch) {
            Batch b;
            b.mesh = d.mesh;
            b.subMesh = run(d);
            b.material = shadow ? nullptr : d.material;
            b.receiveShadows = !shadow && d.receiveShadows;
            b.firstInstance = static_cast<std::uint32_t>(instances_.size());
            batches_.push_back(b);
        }
        ++batches_.back().instanceCount;
        instances_.push_back(instanceOf(d.model));
    }
}

}  // namespace engine
