#include "content/Ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Texture.h"

namespace content::ui {
namespace {

constexpr int kSize = 256;

// Coverage of each pixel by `inside` (in the picture's own units, -1..1 across),
// sampled 4x4 so the edges come out smooth.
std::shared_ptr<engine::Texture> draw(const char* name, const std::function<bool(float, float)>& inside) {
    engine::Image image(kSize, kSize, 0x00000000u);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const float u = (x + (sx + 0.5f) / 4.f) / kSize * 2.f - 1.f;
                    const float v = (y + (sy + 0.5f) / 4.f) / kSize * 2.f - 1.f;
                    hits += inside(u, v) ? 1 : 0;
                }
            const auto alpha = static_cast<std::uint32_t>(std::lround(hits * 255.f / 16.f));
            image.setPixel(x, y, 0xffffff00u | alpha);
        }
    return std::make_shared<engine::Texture>(std::move(image), name);
}

float radius(float u, float v) { return std::sqrt(u * u + v * v); }

}  // namespace

std::shared_ptr<engine::Texture> discSprite() {
    static const auto sprite = draw("disco", [](float u, float v) { return radius(u, v) <= 0.98f; });
    return sprite;
}

std::shared_ptr<engine::Texture> ringSprite() {
    static const auto sprite = draw("anel", [](float u, float v) {
        const float r = radius(u, v);
        return r <= 0.98f && r >= 0.8f;
    });
    return sprite;
}

std::shared_ptr<engine::Texture> wheelSprite() {
    static const auto sprite = draw("volante", [](float u, float v) {
        const float r = radius(u, v);
        if (r > 0.98f) return false;
        if (r >= 0.78f || r <= 0.22f) return true;  // rim and hub
        // Spokes to the left, the right and down (picture rows run top to bottom).
        const bool across = std::abs(v) < 0.09f;
        const bool down = v > 0.f && std::abs(u) < 0.09f;
        return across || down;
    });
    return sprite;
}

std::shared_ptr<engine::Texture> pedalSprite() {
    static const auto sprite = draw("pedal", [](float u, float v) {
        constexpr float kCorner = 0.25f;
        const float du = std::max(std::abs(u) - (0.96f - kCorner), 0.f);
        const float dv = std::max(std::abs(v) - (0.96f - kCorner), 0.f);
        if (du * du + dv * dv > kCorner * kCorner) return false;
        for (float groove = -0.6f; groove <= 0.61f; groove += 0.3f)
            if (std::abs(v - groove) < 0.05f && std::abs(u) < 0.62f) return false;
        return true;
    });
    return sprite;
}

}  // namespace content::ui
