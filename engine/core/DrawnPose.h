#pragma once
#include "engine/math/Types.h"

namespace engine {

class Transform;

// Where rendering draws an object. Transforms hold the simulated pose; a module that
// steps on its own clock (physics) can carry drawn poses between its steps.
class DrawnPose {
public:
    virtual ~DrawnPose() = default;
    virtual Mat4 drawnMatrix(const Transform& transform) const = 0;
};

}  // namespace engine
