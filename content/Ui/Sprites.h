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

// A rounded rectangle, filled or its rim alone, for panels and buttons: drawn with a
// slice border so the corners stay round at any size.
std::shared_ptr<engine::Texture> roundedSprite();
std::shared_ptr<engine::Texture> roundedRimSprite();

// The HUD's symbols, white on clear.
enum class Icon { Brake, Engine, Camera, Left, Right, SignalsOff, Pause, Leave, Enter, Tow, Unstick };
std::shared_ptr<engine::Texture> iconSprite(Icon icon);

}  // namespace content::ui
