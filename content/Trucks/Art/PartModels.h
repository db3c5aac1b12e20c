#pragma once
// The looks of the parts a slot or an extra can fit, by the name the catalogue files use.
// A part is built around its attachment point: x across the truck, y up, z forward.
#include <memory>
#include <string_view>

#include "content/Trucks/Art/ArtKit.h"

namespace content {

struct PartLook {
    const ArtMaterials& comum;
    std::shared_ptr<engine::Material> extra;  // the truck's extras colour
};

using PartModel = engine::GameObject& (*)(engine::World&, const PartLook&);

// Nothing for a name no part has.
PartModel findPartModel(std::string_view name);

}  // namespace content
