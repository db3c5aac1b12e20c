#pragma once
// The Bullet objects on each layer, so a query on a few layers can look at their objects
// directly instead of walking the tree of the whole scene. A layer that comes to hold
// more than kFew objects stops being listed (a query on it walks the tree) until it
// empties again; that keeps every removal short. Internal to physics.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/physics/LayerMask.h"

class btCollisionObject;

namespace engine {

class LayerIndex {
public:
    static constexpr std::size_t kFew = 256;

    void add(const btCollisionObject& object, LayerMask layers);
    void remove(const btCollisionObject& object, LayerMask layers);
    // Whether every masked layer is listed.
    bool listed(LayerMask layers) const { return (layers & crowded_) == 0; }
    const std::vector<const btCollisionObject*>& objects(int layer) const { return layers_[layer].objects; }

private:
    struct Layer {
        std::vector<const btCollisionObject*> objects;
        std::size_t count = 0;  // listed or not
        bool crowded = false;
    };
    std::array<Layer, kLayerCount> layers_;
    LayerMask crowded_ = 0;
};

}  // namespace engine
