#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace content {

// The loading screen's picture: a road at dusk with a truck on it, drawn in code.
std::shared_ptr<engine::Texture> loadingPicture();

}  // namespace content
