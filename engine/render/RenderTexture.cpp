/*
 * A texture that clamps at its edges, so sampling past one never wraps to the opposite side.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, std::string name)
    : Texture(width, height, std::move(name)) {
    setWrapMode(WrapMode::Clamp);
}

void RenderTexture::resize(int width, int height) {
    setSize(width, height);
}

}  // namespace engine
