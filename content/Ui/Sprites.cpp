/*
 * Paints the interface's white pictures from formulas. Each picture is a yes-or-no test over
 * coordinates from -1 to 1, u to the right and v downwards, which draw() turns into a white image
 * whose alpha is the share of the pixel covered. The small shape helpers combine boxes, rings and
 * bands into such tests. Each public function draws its picture on first use and keeps it, so
 * later calls share the same texture.
 */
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
std::shared_ptr<engine::Texture> draw(const char* name, const std::function<bool(float, float)>& inside,
                                      int size = kSize) {
    engine::Image image(size, size, 0x00000000u);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit in the middle of each quarter pixel: at size 256 the first is
                    // 0.125 / 256 * 2 - 1, about -0.999.
                    const float u = (x + (sx + 0.5f) / 4.f) / size * 2.f - 1.f;
                    const float v = (y + (sy + 0.5f) / 4.f) / size * 2.f - 1.f;
                    hits += inside(u, v) ? 1 : 0;
                }
            // 8 hits of 16 give 127.5, rounded to an alpha of 128. Alpha is the low byte, and even
            // an empty pixel keeps white in the other three, so edges don't darken when the
            // picture is scaled.
            const auto alpha = static_cast<std::uint32_t>(std::lround(hits * 255.f / 16.f));
            image.setPixel(x, y, 0xffffff00u | alpha);
        }
    return std::make_shared<engine::Texture>(std::move(image), name);
}

float radius(float u, float v) { return std::sqrt(u * u + v * v); }

// Inside a rectangle of half-size (hu, hv) with corners rounded by `r`, at (u, v).
bool roundedBox(float u, float v, float hu, float hv, float r) {
    // How far the point lies past the corner circles' centres, zero along the straight sides. With
    // half-size 0.99 and r 0.5, (0.9, 0.9) gives 0.41 twice; 0.336 exceeds 0.25, so it is outside.
    const float du = std::max(std::abs(u) - (hu - r), 0.f), dv = std::max(std::abs(v) - (hv - r), 0.f);
    return std::abs(u) <= hu && std::abs(v) <= hv && du * du + dv * dv <= r * r;
}

bool within(float x, float lo, float hi) { return x >= lo && x <= hi; }

// A door frame on the left, and an arrow leaving it (out) or going into it.
bool door(float u, float v, bool out) {
    const bool frame = roundedBox(u + 0.35f, v, 0.45f, 0.85f, 0.08f) && !roundedBox(u + 0.35f, v, 0.31f, 0.71f, 0.02f);
    const bool shaft = within(u, -0.3f, 0.55f) && std::abs(v) < 0.1f;
    // The head's half-height shrinks to zero at its tip: going out it falls from 0.4 at u 0.45 to
    // the tip at 0.95; going in, the tip is at -0.45, inside the frame.
    const bool head = out ? within(u, 0.45f, 0.95f) && std::abs(v) < (0.95f - u) * 0.8f
                          : within(u, -0.45f, 0.05f) && std::abs(v) < (u + 0.45f) * 0.8f;
    return frame || shaft || head;
}

bool arrow(float u, float v) {  // pointing left
    // Mirroring u turns this into the right arrow. The shaft starts at -0.2, slightly inside the
    // head, so no seam shows.
    const bool head = within(u, -0.9f, -0.15f) && std::abs(v) < (u + 0.9f) * 0.8f;
    const bool shaft = within(u, -0.2f, 0.85f) && std::abs(v) < 0.2f;
    return head || shaft;
}

bool iconShape(Icon icon, float u, float v) {
    const float r = radius(u, v);
    // Up is 0, right is +pi/2, left is -pi/2 and down is pi, because v grows downwards.
    const float angle = std::atan2(u, -v);  // from straight up, clockwise
    switch (icon) {
        case Icon::Brake: {  // a ring in brackets, with a warning mark
            const bool ring = within(r, 0.46f, 0.6f);
            // Folding the angle with abs puts both sides at pi/2, so one test draws two arcs of
            // 1.6 radians each.
            const bool brackets = within(r, 0.74f, 0.88f) && std::abs(std::abs(angle) - 1.5708f) < 0.8f;
            const bool mark = (std::abs(u) < 0.07f && within(v, -0.32f, 0.08f)) || radius(u, v - 0.22f) < 0.08f;
            return ring || brackets || mark;
        }
        case Icon::Engine: {  // the power symbol
            // The gap of one radian at the top lets the bar through without touching the ring.
            const bool ring = within(r, 0.52f, 0.7f) && !(std::abs(angle) < 0.5f);
            const bool bar = std::abs(u) < 0.09f && within(v, -0.88f, -0.1f);
            return ring || bar;
        }
        case Icon::Camera: {
            // The small box overlaps the body's top edge (-0.35 against -0.43), joining them; the
            // lens is only a clear ring, so its middle stays white.
            const bool body = roundedBox(u, v - 0.12f, 0.88f, 0.55f, 0.14f) || roundedBox(u + 0.2f, v + 0.5f, 0.28f, 0.15f, 0.05f);
            const float lens = radius(u, v - 0.12f);
            return body && !within(lens, 0.26f, 0.38f);
        }
        case Icon::Left: return arrow(u, v);
        case Icon::Right: return arrow(-u, v);
        case Icon::SignalsOff: return within(r, 0.38f, 0.56f);
        case Icon::Pause: return std::abs(v) < 0.66f && (within(u, -0.5f, -0.14f) || within(u, 0.14f, 0.5f));
        case Icon::Leave: return door(u, v, true);
        case Icon::Enter: return door(u, v, false);
        case Icon::Tow: {  // a hook on its eye
            const float hr = radius(u, v - 0.22f);
            // The lower half of a ring; the shank and tip carry its two ends upwards with the same
            // 0.34 to 0.52 width.
            const bool bend = v >= 0.22f && within(hr, 0.34f, 0.52f);
            const bool shank = within(u, 0.34f, 0.52f) && within(v, -0.55f, 0.22f);
            const bool tip = within(u, -0.52f, -0.34f) && within(v, 0.02f, 0.22f);
            const bool eye = within(radius(u - 0.43f, v + 0.7f), 0.1f, 0.22f);
            return bend || shank || tip || eye;
        }
        case Icon::Unstick: {  // a turning arrow
            // The gap, from just left of the top to 0.75 radians right of it, leaves room for the
            // head.
            const bool ring = within(r, 0.46f, 0.64f) && !(angle > -0.2f && angle < 0.75f);
            // The head at the ring's end, pointing on round the turn.
            const float hu = u - 0.0f, hv = v + 0.55f;
            const bool head = within(hu, -0.05f, 0.35f) && std::abs(hv) < (0.35f - hu) * 0.9f;
            return ring || head;
        }
    }
    // Each case above returns, so only a value matching no enumerator gets here.
    return false;
}

}  // namespace

std::shared_ptr<engine::Texture> discSprite() {
    // The static keeps the picture for the whole run; redrawing would cost 256 * 256 * 16 =
    // 1,048,576 calls of the test.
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
        // Without v > 0 this spoke would also run upwards, making four.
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
        // Five grooves, from -0.6 to 0.6; the limit of 0.61 absorbs the rounding that builds up in
        // the float steps.
        for (float groove = -0.6f; groove <= 0.61f; groove += 0.3f)
            if (std::abs(v - groove) < 0.05f && std::abs(u) < 0.62f) return false;
        return true;
    });
    return sprite;
}

std::shared_ptr<engine::Texture> roundedSprite() {
    static const auto sprite = draw("painel", [](float u, float v) { return roundedBox(u, v, 0.99f, 0.99f, 0.5f); }, 64);
    return sprite;
}

std::shared_ptr<engine::Texture> roundedRimSprite() {
    static const auto sprite = draw("contorno", [](float u, float v) {
        // The inner radius is smaller by the same 0.09 as the inner half-size, so both corners
        // share a centre at 0.49 and the rim keeps one thickness round the bend.
        return roundedBox(u, v, 0.99f, 0.99f, 0.5f) && !roundedBox(u, v, 0.9f, 0.9f, 0.41f);
    }, 64);
    return sprite;
}

std::shared_ptr<engine::Texture> iconSprite(Icon icon) {
    // Sized by the last enumerator: an icon added after Unstick needs this bound moved to it.
    static std::shared_ptr<engine::Texture> made[static_cast<int>(Icon::Unstick) + 1];
    auto& sprite = made[static_cast<int>(icon)];
    if (!sprite) sprite = draw("icone", [icon](float u, float v) { return iconShape(icon, u, v); }, 96);
    return sprite;
}

}  // namespace content::ui
