#pragma once
// The cab's rear-view mirrors: on each side a main mirror and a wide-angle one below it,
// on tubular arms from the front pillar. Each head is a rounded housing in the cab's
// colour with its glass on the back, turned towards the driver's eye.
#include "content/Trucks/Art/ArtKit.h"

namespace engine {
class Transform;
class World;
}

namespace content {

// Built under the cab's frame (x within ±1.2, its nose at z 2.3); returns the group.
engine::GameObject& buildMirrors(engine::World& world, engine::Transform& cab,
                                 const std::shared_ptr<engine::Material>& housing, const ArtMaterials& m);

}  // namespace content
