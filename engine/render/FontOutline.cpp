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

// One of the rim's lookups: the same whole-pixel offset and bilinear weights for every
// pixel of a glyph, since the shifts are.
struct Tap {
    int dx, dy;
    float tx, ty;
};

Tap tap(float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    return {static_cast<int>(fx), static_cast<int>(fy), x - fx, y - fy};
}

}  // namespace

int paddingForRim(float radius) {
    // Two grown neighbours must not meet, and bilinear lookups must not reach across.
    return 2 * static_cast<int>(std::ceil(radius)) + 2;
}

void growIntoRim(ImFontAtlas& atlas, ImFont& rim, float radius) {
    unsigned char* texture = atlas.TexPixelsAlpha8;
    if (!texture) return;
    const int width = atlas.TexWidth, height = atlas.TexHeight;
    std::vector<float> glyph;
    for (ImFontGlyph& g : rim.Glyphs) {
        if (!g.Visible || g.X1 <= g.X0 || g.Y1 <= g.Y0) continue;
        const int x0 = static_cast<int>(std::lround(g.U0 * width)), y0 = static_cast<int>(std::lround(g.V0 * height));
        const int x1 = static_cast<int>(std::lround(g.U1 * width)), y1 = static_cast<int>(std::lround(g.V1 * height));
        const int w = x1 - x0, h = y1 - y0;
        // Atlas pixels a font pixel, across (oversampled) and down.
        const float sx = static_cast<float>(w) / (g.X1 - g.X0), sy = static_cast<float>(h) / (g.Y1 - g.Y0);
        const float rx = radius * sx, ry = radius * sy;
        const int px = static_cast<int>(std::ceil(rx)), py = static_cast<int>(std::ceil(ry));
        const int gx0 = std::max(x0 - px, 0), gy0 = std::max(y0 - py, 0);
        const int gx1 = std::min(x1 + px, width), gy1 = std::min(y1 + py, height);
        // The glyph's own coverage with a clear border wide enough for every lookup.
        const int bx = 2 * px + 2, by = 2 * py + 2, stride = w + 2 * bx;
        glyph.assign(static_cast<std::size_t>(stride) * (h + 2 * by), 0.f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                glyph[static_cast<std::size_t>(y + by) * stride + x + bx] =
                    static_cast<float>(texture[static_cast<std::size_t>(y + y0) * width + x + x0]) / 255.f;
        Tap taps[9] = {tap(0.f, 0.f)};
        for (int k = 0; k < 8; ++k) taps[k + 1] = tap(-kWays[k][0] * rx, -kWays[k][1] * ry);
        for (int y = gy0; y < gy1; ++y)
            for (int x = gx0; x < gx1; ++x) {
                // Copies laid over each other in one colour cover what any of them covers.
                float clear = 1.f;
                for (const Tap& t : taps) {
                    const float* p = &glyph[static_cast<std::size_t>(y - y0 + by + t.dy) * stride + x - x0 + bx + t.dx];
                    const float top = p[0] + (p[1] - p[0]) * t.tx;
                    const float bottom = p[stride] + (p[stride + 1] - p[stride]) * t.tx;
                    clear *= 1.f - (top + (bottom - top) * t.ty);
                }
                texture[static_cast<std::size_t>(y) * width + x] =
                    static_cast<unsigned char>(std::lround(std::clamp(1.f - clear, 0.f, 1.f) * 255.f));
            }
        g.X0 -= static_cast<float>(x0 - gx0) / sx;
        g.Y0 -= static_cast<float>(y0 - gy0) / sy;
        g.X1 += static_cast<float>(gx1 - x1) / sx;
        g.Y1 += static_cast<float>(gy1 - y1) / sy;
        g.U0 = static_cast<float>(gx0) / static_cast<float>(width);
        g.V0 = static_cast<float>(gy0) / static_cast<float>(height);
        g.U1 = static_cast<float>(gx1) / static_cast<float>(width);
        g.V1 = static_cast<float>(gy1) / static_cast<float>(height);
    }
}

}  // namespace engine
