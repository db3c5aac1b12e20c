#pragma once
// Lettering for the road signs, painted in code: white capitals on the green of
// Brazilian direction signs, one line a text, in a 5 x 7 dot face with the accents the
// city names use.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
class GameObject;
class Texture;
class Transform;
class World;
}  // namespace engine

namespace content {

std::shared_ptr<engine::Texture> signTexture(const std::vector<std::string>& lines);

// A board of `size` (width, height) m facing `facing` (its front towards those who read
// it), its middle at `centre`, showing `lines`.
engine::GameObject& signBoard(engine::World& world, engine::Transform& parent, const engine::Vec3& centre,
                              const engine::Vec3& facing, const engine::Vec2& size, const std::vector<std::string>& lines);

}  // namespace content
