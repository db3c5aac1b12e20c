#pragma once
#include "engine/render/Texture.h"

namespace engine {

// A texture that cameras draw into, shown on interface images (the minimap) or on
// materials. Its pixels live on the graphics card only.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, std::string name = {});
    // Takes effect on the next frame drawn into it; the old content is lost.
    void resize(int width, int height);
};

}  // namespace engine
