#pragma once
// Vectors and rotations in the game's frame: Y up, Z forward, X right, angles in
// degrees, positive yaw turns forward towards right. The rotation matrices are the
// usual ones; only the renderer converts to OpenGL's frame.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // stored w, x, y, z; construct with Quat(w, x, y, z)
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 right{1.f, 0.f, 0.f};
inline constexpr Vec3 up{0.f, 1.f, 0.f};
inline constexpr Vec3 forward{0.f, 0.f, 1.f};
}  // namespace axis

inline const Quat kIdentity{1.f, 0.f, 0.f, 0.f};

}  // namespace engine
