#pragma once
// One per map region: a truck that has fallen below the world (through a gap, or off a
// collider that failed) is put back on the nearest of the region's road points, facing
// along the road, at rest. Logged, since it means the map has a fault to fix.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace game {

class ForaDoMapa : public engine::Component {
public:
    float alturaMinima = -50.f;          // m, below this the truck has left the world
    std::vector<engine::Vec3> pontos;    // road points, world frame
    std::vector<float> rumos;            // degrees, the road's heading at each point

    void fixedUpdate() override;
};

}  // namespace game
