#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace content {

// A truck's default body skin: its base colour with a broad stripe and a pinstripe
// along the sides.
std::shared_ptr<engine::Texture> makeSkin(const engine::Color& base, const engine::Color& faixa,
                                          std::string name);

}  // namespace content
