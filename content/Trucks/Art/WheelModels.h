#pragma once
// The looks of the wheel models on sale, by the name the catalogue files use. A wheel
// turns about its X axis; its rim carries a RodaAux whose material slot 0 takes the
// truck's wheel colour.
#include <string_view>
#include <vector>

#include "content/Trucks/Art/ArtKit.h"

namespace content {

struct WheelLook {
    const ArtMaterials& comum;
    float raio;     // m
    float largura;  // tyre width, m
};

using WheelModel = engine::GameObject& (*)(engine::World&, const WheelLook&);

WheelModel findWheelModel(std::string_view name);

}  // namespace content
