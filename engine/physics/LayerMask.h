#pragma once
#include <cstdint>

namespace engine {

// One bit per object layer (GameObject::layer(), 0 to 31).
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0;
}

}  // namespace engine
