/*
 * Paints a small square texture in code, a base colour crossed by horizontal stripes, packing
 * colours into 32-bit pixels.
 */
#include "content/Trucks/Art/SkinTexture.h"

#include <cmath>

namespace content {

namespace {

std::uint32_t rgba(const engine::Color& c) {
    auto channel = [](float v) {
        // Clamping first keeps an out-of-range channel from spilling into its neighbour; 0.5
        // becomes 128.
        return static_cast<std::uint32_t>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255.f));
    };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | 0xffu;
}

}  // namespace

std::shared_ptr<engine::Texture> makeSkin(const engine::Color& base, const engine::Color& faixa,
                                          std::string name) {
    constexpr int kSize = 128;
    engine::Image image(kSize, kSize, rgba(base));
    for (int y = 0; y < kSize; ++y) {
        // Integer division gives rows 70 to 88 here, and rows 94 and 96 for the thin lines.
        const bool broad = y >= kSize * 55 / 100 && y < kSize * 70 / 100;
        const bool pin = y == kSize * 74 / 100 || y == kSize * 75 / 100;
        if (!broad && !pin) continue;
        for (int x = 0; x < kSize; ++x) image.setPixel(x, y, rgba(faixa));
    }
    return std::make_shared<engine::Texture>(std::move(image), std::move(name));
}

}  // namespace content
