#pragma once
#include "engine/math/Types.h"

namespace engine {

// A position (metres, world) and a rotation.
struct Pose {
    Vec3 position{0.f};
    Quat rotation = kIdentity;
};

}  // namespace engine
