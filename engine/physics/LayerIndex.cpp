/*
 * Keeps a short list of objects for each layer in a mask, and holds crowded_ in step with the
 * layers' own flags so one mask test answers for many layers. An object must be removed with the
 * mask it was added with, or the counts drift.
 */
#include "engine/physics/LayerIndex.h"

#include <algorithm>

namespace engine {

void LayerIndex::add(const btCollisionObject& object, LayerMask layers) {
    for (int i = 0; i < kLayerCount; ++i) {
        if (!(layers & layerBit(i))) continue;
        Layer& layer = layers_[i];
        ++layer.count;
        if (layer.crowded) continue;
        if (layer.objects.size() < kFew) {
            layer.objects.push_back(&object);
        } else {
            // The 257th object drops the list; counting goes on, to tell when the layer is empty.
            layer.crowded = true;
            crowded_ |= layerBit(i);
            layer.objects = {};
        }
    }
}

void LayerIndex::remove(const btCollisionObject& object, LayerMask layers) {
    for (int i = 0; i < kLayerCount; ++i) {
        if (!(layers & layerBit(i))) continue;
        Layer& layer = layers_[i];
        if (layer.count > 0) --layer.count;
        if (!layer.crowded) {
            // Order is not kept: the last entry fills the gap.
            const auto at = std::find(layer.objects.begin(), layer.objects.end(), &object);
            if (at == layer.objects.end()) continue;
            *at = layer.objects.back();
            layer.objects.pop_back();
        } else if (layer.count == 0) {
            layer.crowded = false;
            crowded_ &= ~layerBit(i);
        }
    }
}

}  // namespace engine
