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
// A pedal plate: a rounded rectangle with grooves across it for the sole.
std::shared_ptr<engine::Texture> pedalSprite();

}  // namespace content::ui
