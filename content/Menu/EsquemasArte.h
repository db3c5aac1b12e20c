#pragma once
// The pictures of the three steering schemes on the settings panel, white on clear so
// the panel tints the chosen one: the steering wheel, the two arrow buttons, and a
// phone tilted with the arrow of its turn.
#include <memory>

namespace engine {
class Texture;
}

namespace content {

std::shared_ptr<engine::Texture> esquemaSprite(int esquema);

}  // namespace content
