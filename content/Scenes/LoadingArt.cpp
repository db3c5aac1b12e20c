/*
 * Paints the loading picture pixel by pixel and hands it over as a texture. Nothing is blended, so
 * the order of the calls is the depth order: sky and hills, sun, road, then the truck with its
 * wheels last. The helpers clip to the image, so a shape may run past its edges.
 */
#include "content/Scenes/LoadingArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr int kWidth = 480, kHeight = 270;

std::uint32_t rgb(float r, float g, float b) {
    // Clamps before scaling and rounds to nearest, so 0.5 gives 127.5 + 0.5, cut to 128.
    auto c = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return c(r) << 24 | c(g) << 16 | c(b) << 8 | 0xffu;
}

// The far edges x1 and y1 are excluded: a box from 175 to 215 paints rows 175 to 214.
void box(engine::Image& image, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) image.setPixel(x, y, colour);
}

// Unlike box, both ends count, so radius 4 spans 9 pixels.
void disc(engine::Image& image, int cx, int cy, int radius, std::uint32_t colour) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius && x >= 0 && y >= 0 &&
                x < kWidth && y < kHeight)
                image.setPixel(x, y, colour);
}

}  // namespace

std::shared_ptr<engine::Texture> loadingPicture() {
    engine::Image image(kWidth, kHeight);
    const int horizon = 140;
    for (int y = 0; y < kHeight; ++y) {
        const float t = static_cast<float>(y) / horizon;
        for (int x = 0; x < kWidth; ++x) {
            if (y < horizon) {  // dusk sky, warm at the horizon
                image.setPixel(x, y, rgb(0.10f + 0.75f * t * t, 0.12f + 0.40f * t * t, 0.25f + 0.05f * t));
            } else {  // rolling hills behind the road
                // The sines keep this line between 127 and 153, so the darker green ends between
                // 139 and 165, above the road's top at 175.
                const float hill = horizon + 8.f * std::sin(x * 0.021f) + 5.f * std::sin(x * 0.057f + 1.f);
                image.setPixel(x, y, y < hill + 12 ? rgb(0.16f, 0.30f, 0.18f) : rgb(0.22f, 0.42f, 0.20f));
            }
        }
    }
    disc(image, 360, 118, 22, rgb(1.f, 0.78f, 0.35f));  // the setting sun
    box(image, 0, 175, kWidth, 215, rgb(0.17f, 0.17f, 0.19f));  // road
    for (int x = 10; x < kWidth; x += 48) box(image, x, 193, x + 24, 197, rgb(0.95f, 0.85f, 0.3f));
    // The truck: trailer, cab, window, wheels.
    box(image, 120, 120, 262, 180, rgb(0.85f, 0.86f, 0.88f));
    box(image, 266, 138, 318, 180, rgb(0.78f, 0.14f, 0.12f));
    box(image, 292, 144, 312, 160, rgb(0.55f, 0.75f, 0.90f));
    // Drawn over the lower rows of trailer and cab, bridging the 4-pixel gap between them.
    box(image, 116, 175, 322, 182, rgb(0.12f, 0.12f, 0.13f));
    for (int cx : {146, 176, 236, 300}) {
        disc(image, cx, 184, 11, rgb(0.08f, 0.08f, 0.08f));
        disc(image, cx, 184, 4, rgb(0.6f, 0.6f, 0.62f));
    }
    return std::make_shared<engine::Texture>(std::move(image), "loading");
}

}  // namespace content
