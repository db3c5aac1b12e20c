#pragma once
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Types.h"

namespace engine {

// The game's frame looks along +Z; OpenGL's eye looks along -Z. Mirroring Z maps one
// onto the other and leaves the picture, and which way triangles wind on it, alone.
inline Mat4 gameToOpenGlEye() { return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)); }

// World to the frame of an eye at `position` turned by `rotation` (scale ignored).
inline Mat4 worldToEye(const Vec3& position, const Quat& rotation) {
    return glm::inverse(glm::translate(Mat4(1.f), position) * glm::mat4_cast(rotation));
}

}  // namespace engine
