/*
 * Paints steering scheme pictures from shape tests. Each shape is a yes-or-no function over a
 * square running from -1 to 1, and the share of a pixel's samples that fall inside becomes its
 * alpha. The two painted textures are kept for reuse, while the wheel comes from the shared
 * sprites.
 */
#include "content/Menu/EsquemasArte.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/Ui/Sprites.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr int kSize = 128;  // shown at 110 reference pixels

// Coverage of each pixel by `inside` (u, v from -1 to 1 across), sampled 4x4.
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
            // Coverage goes in the low byte as alpha: 8 hits of 16 give 128. Clear pixels stay
            // white too, so filtering brings no dark fringe to the edges.
            image.setPixel(x, y, 0xffffff00u | static_cast<std::uint32_t>(std::lround(hits * 255.f / 16.f)));
        }
    return std::make_shared<engine::Texture>(std::move(image), name);
}

bool roundedBox(float u, float v, float hu, float hv, float r) {
    // du and dv are distances past a box shrunk by r, so the circle test bites only at the
    // corners: with 0.4, 0.5 and 0.12, the point (0.4, 0.5) gives 0.0288 against 0.0144 and is
    // outside. r must not exceed hu or hv.
    const float du = std::max(std::abs(u) - (hu - r), 0.f), dv = std::max(std::abs(v) - (hv - r), 0.f);
    return std::abs(u) <= hu && std::abs(v) <= hv && du * du + dv * dv <= r * r;
}

// A rounded button with an arrow pointing left (dir -1) or right (1), centred on cu.
bool arrowButton(float u, float v, float cu, float dir) {
    // Mirroring by dir lets one arrow, pointing to +x, serve both: on the left button u = -0.7
    // becomes x = 0.2, the tip.
    const float x = (u - cu) * dir, y = v;
    const bool frame = roundedBox(x, y, 0.4f, 0.5f, 0.12f) && !roundedBox(x, y, 0.32f, 0.42f, 0.06f);
    const bool head = x >= -0.05f && x <= 0.2f && std::abs(y) < (0.2f - x) * 1.2f;
    const bool shaft = x >= -0.22f && x <= 0.0f && std::abs(y) < 0.08f;
    return frame || head || shaft;
}

bool tilt(float u, float v) {
    // The phone, held sideways and turned 20 degrees.
    const float a = 0.35f, c = std::cos(a), s = std::sin(a);
    // Turns the sample into the phone's own axes about (0, -0.15), so plain box tests still serve.
    const float x = c * u - s * (v + 0.15f), y = s * u + c * (v + 0.15f);
    const bool phone = roundedBox(x, y, 0.75f, 0.38f, 0.1f) && !roundedBox(x, y, 0.6f, 0.28f, 0.03f);
    // The arc of the turn above it, with its head on the right.
    const float r = std::sqrt(u * u + (v + 0.2f) * (v + 0.2f));
    const float angle = std::atan2(v + 0.2f, u);
    const bool arc = r > 0.78f && r < 0.9f && angle > 0.5f && angle < 2.4f;
    const float hx = u - 0.55f, hy = v - 0.55f;
    const bool head = hx > -0.18f && hx < 0.12f && hy > -0.2f && hy < 0.12f && hy + hx * 1.2f < 0.05f && hy - hx > -0.25f;
    return phone || arc || head;
}

}  // namespace

std::shared_ptr<engine::Texture> esquemaSprite(int esquema) {
    // Both pictures are painted on the first call, whichever scheme it asks for.
    static const std::shared_ptr<engine::Texture> setas =
        draw("esquemaSetas", [](float u, float v) { return arrowButton(u, v, -0.5f, -1.f) || arrowButton(u, v, 0.5f, 1.f); });
    static const std::shared_ptr<engine::Texture> inclinar = draw("esquemaInclinar", tilt);
    switch (esquema) {
    case 0: return ui::wheelSprite();
    case 1: return setas;
    default: return inclinar;
    }
}

}  // namespace content
