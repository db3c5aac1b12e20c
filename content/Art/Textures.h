#pragma once
// The pictures of the world's surfaces, generated in code. prepareTextures() starts
// painting them all on other threads at start-up (the menu does not wait); texture()
// waits for them if need be, and hands out the same shared texture every time. They tile, and are scaled for texture
// coordinates in metres: each covers tileMetres() of its surface.
#include <memory>

#include "engine/render/Texture.h"

namespace content::art {

enum class Surface {
    Asphalt,    // grain, stones and worn patches
    LanePaint,  // white, worn: tinted by its material for yellow lines
    Kerb,       // concrete blocks a metre long
    Grass,
    Earth,
    Gravel,
    Concrete,   // slabs with joints
    Brick,      // a façade: a storey high, with a window
    Plaster,    // a façade: a storey high, with a window and shutters
    RoofTiles,
    Bark,
    Leaves,
    Tread,      // a tyre's tread, across the picture
};
inline constexpr int kSurfaceCount = static_cast<int>(Surface::Tread) + 1;

const std::shared_ptr<engine::Texture>& texture(Surface surface);
// Whether texture() would return at once: for a scene that shows before they are painted.
bool texturesReady();
float tileMetres(Surface surface);
void prepareTextures();

}  // namespace content::art
