#pragma once
// Colours as the text the truck record stores: red, green and blue, 0-255, joined by
// commas ("255,255,255"). Alpha is not stored.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace game {

class ColorUtil {
public:
    // Each channel times 255, rounded half to even; not clamped.
    static std::string ColorToString(const engine::Color& color);
    // The first three pieces, trimmed, divided by 255 and clamped to 0-1; alpha 1.
    // A text with fewer than three numbers reads as white, the record's default colour.
    static engine::Color StringToColor(std::string_view colorString);
};

}  // namespace game
