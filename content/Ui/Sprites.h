#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace content::ui {

// White round pictures, tinted by the image that shows them.
std::shared_ptr<engine::Texture> discSprite();
std::shared_ptr<engine::Texture> ringSprite();
// A steering wheel: rim, hub and three spokes.
std::shared_ptr<engine::Texture> wheelSprite();

}  // namespace content::ui
