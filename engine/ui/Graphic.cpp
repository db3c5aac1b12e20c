/*
 * Works out a graphic's drawn colour from its tint.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::drawnColor() const {
    // Alpha multiplies too: 0.5 under a 0.5 tint draws at 0.25.
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace engine
