/*
 * Draws the whole texture as two triangles over the element's screen corners, so it stretches,
 * turns and scales with the element and takes its tint.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::paint(UiPainter& painter, const Placement& placement) {
    const auto c = placement.screenCorners();  // bottom-left, bottom-right, top-right, top-left
    const Color tint = drawnColor();
    const UiVertex bl{c[0], {0.f, 0.f}, tint}, br{c[1], {1.f, 0.f}, tint}, tr{c[2], {1.f, 1.f}, tint},
        tl{c[3], {0.f, 1.f}, tint};
    painter.triangles({bl, br, tr, bl, tr, tl}, texture.get());
}

}  // namespace engine
