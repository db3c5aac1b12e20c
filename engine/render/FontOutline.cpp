#include "engine/render/FontOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <imgui.h>

namespace engine {
namespace {

// The eight ways the rim reaches out, as the outline was drawn before it was baked.
constexpr float kWays[8][2] = {{-1.f, 0.f},  {1.f, 0.f},   {0.f, -1.f},  {0.f, 1.f},
                               {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}};

struct Rect {
    int x0, y0, x1, y1;
};

// Bilinear coverage of the glyph in `r` at atlas point (x, y), nothing outside it.
float coverage(const std::vector<unsigned char>& pixels, int width, const Rect& r, float x, float y) {
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    auto at = [&](int px, int py) {
        if (px < r.x0 || px >= r.x1 || py < r.y0 || py >= r.y1) return 0.f;
        return static_cast<float>(pixels[static_cast<std::size_t>(py) * width + px]) / 255.f;
    };
    const float top = at(ix, iy) * (1.f - tx) + at(ix + 1, iy) * tx;
    const float bottom = at(ix, iy + 1) * (1.f - tx) + at(ix + 1, iy + 1) * tx;
    return top * (1.f - ty) + bottom * ty;
}

}  // namespace

int paddingForRim(float radius, int oversample) {
    // Two grown neighbours must not meet, and bilinear lookups must not reach across.
    return 2 * static_cast<int>(std::ceil(radius * static_cast<float>(std::max(oversample, 1)))) + 2;
}

void growIntoRim(ImFontAtlas& atlas, ImFont& rim, float radius) {
    unsigned char* texture = atlas.TexPixelsAlpha8;
    if (!texture) return;
    const int width = atlas.TexWidth, height = atlas.TexHeight;
    const std::vector<unsigned char> original(texture, texture + static_cast<std::size_t>(width) * height);
    for (ImFontGlyph& g : rim.Glyphs) {
        if (!g.Visible || g.X1 <= g.X0 || g.Y1 <= g.Y0) continue;
        const Rect r{static_cast<int>(std::lround(g.U0 * width)), static_cast<int>(std::lround(g.V0 * height)),
                     static_cast<int>(std::lround(g.U1 * width)), static_cast<int>(std::lround(g.V1 * height))};
        // Atlas pixels a font pixel, across (oversampled) and down.
        const float sx = static_cast<float>(r.x1 - r.x0) / (g.X1 - g.X0);
        const float sy = static_cast<float>(r.y1 - r.y0) / (g.Y1 - g.Y0);
        const float rx = radius * sx, ry = radius * sy;
        const int px = static_cast<int>(std::ceil(rx)), py = static_cast<int>(std::ceil(ry));
        const Rect grown{std::max(r.x0 - px, 0), std::max(r.y0 - py, 0), std::min(r.x1 + px, width),
                         std::min(r.y1 + py, height)};
        for (int y = grown.y0; y < grown.y1; ++y)
            for (int x = grown.x0; x < grown.x1; ++x) {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                // Copies laid over each other in one colour cover what any of them covers.
                float clear = 1.f - coverage(original, width, r, cx, cy);
                for (const auto& w : kWays) clear *= 1.f - coverage(original, width, r, cx - w[0] * rx, cy - w[1] * ry);
                texture[static_cast<std::size_t>(y) * width + x] =
                    static_cast<unsigned char>(std::lround(std::clamp(1.f - clear, 0.f, 1.f) * 255.f));
            }
        g.X0 -= static_cast<float>(r.x0 - grown.x0) / sx;
        g.Y0 -= static_cast<float>(r.y0 - grown.y0) / sy;
        g.X1 += static_cast<float>(grown.x1 - r.x1) / sx;
        g.Y1 += static_cast<float>(grown.y1 - r.y1) / sy;
        g.U0 = static_cast<float>(grown.x0) / static_cast<float>(width);
        g.V0 = static_cast<float>(grown.y0) / static_cast<float>(height);
        g.U1 = static_cast<float>(grown.x1) / static_cast<float>(width);
        g.V1 = static_cast<float>(grown.y1) / static_cast<float>(height);
    }
}

}  // namespace engine
