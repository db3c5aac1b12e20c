/*
 * Paints each dial into a square image and wraps it in a texture. makeDialFace takes its angles
 * from dialScale, the same scale the needles are meant to turn by, so a change there moves the
 * marks and numbers too. Canvas does the drawing, with angles in degrees clockwise from the top
 * and radii in pixels from the centre. Later strokes cover earlier ones, so the order runs from
 * background to marks.
 */
#include "content/Trucks/Art/DialFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace content {
namespace {

constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

// Digits and the few letters a dial needs, 3 x 5 dots a glyph, the top row first.
std::array<const char*, 5> glyph(char c) {
    // A character without a glyph comes out blank but still takes up its place in the text.
    switch (c) {
        case '0': return {"###", "#.#", "#.#", "#.#", "###"};
        case '1': return {".#.", "##.", ".#.", ".#.", "###"};
        case '2': return {"###", "..#", "###", "#..", "###"};
        case '3': return {"###", "..#", ".##", "..#", "###"};
        case '4': return {"#.#", "#.#", "###", "..#", "..#"};
        case '5': return {"###", "#..", "###", "..#", "###"};
        case '6': return {"###", "#..", "###", "#.#", "###"};
        case '7': return {"###", "..#", ".#.", ".#.", ".#."};
        case '8': return {"###", "#.#", "###", "#.#", "###"};
        case '9': return {"###", "#.#", "###", "..#", "###"};
        case 'E': return {"###", "#..", "##.", "#..", "###"};
        case 'F': return {"###", "#..", "##.", "#..", "#.."};
        default: return {"...", "...", "...", "...", "..."};
    }
}

// A square image with polar drawing on top. All the shapes go through dot(), which drops pixels
// outside the image, so they need no clipping of their own.
class Canvas {
public:
    Canvas() : image_(kSize, kSize, 0x1c1d20ff) {}

    void dot(int x, int y, std::uint32_t colour) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) image_.setPixel(x, y, colour);
    }
    // A line of `width` pixels from polar (r0, a) to (r1, a) around the centre.
    void spoke(float degrees, float r0, float r1, float width, std::uint32_t colour) {
        const float a = degrees * kPi / 180.f;
        // Image rows grow downwards, hence the minus: 0 degrees gives (0, -1), straight up, and 90
        // gives (1, 0), to the right.
        const float dx = std::sin(a), dy = -std::cos(a);
        // Half-pixel steps along and across keep a slanted line free of holes.
        for (float r = r0; r <= r1; r += 0.5f)
            for (float w = -width / 2; w <= width / 2; w += 0.5f)
                dot(static_cast<int>(kSize / 2 + dx * r - dy * w), static_cast<int>(kSize / 2 + dy * r + dx * w), colour);
    }
    void ring(float r0, float r1, float fromDegrees, float toDegrees, std::uint32_t colour) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Measured from the pixel's middle, so the ring is even on both sides of the
                // centre.
                const float dx = x + 0.5f - kSize / 2, dy = y + 0.5f - kSize / 2;
                const float r = std::sqrt(dx * dx + dy * dy);
                float a = std::atan2(dx, -dy) * 180.f / kPi;
                // atan2 stops at 180, so angles below the start go up a full turn. For a ring from
                // 170 to 200, a pixel at -170 becomes 190 and is painted.
                if (a < fromDegrees) a += 360.f;
                if (r >= r0 && r <= r1 && a >= fromDegrees && a <= toDegrees) dot(x, y, colour);
            }
    }
    void text(const std::string& s, float degrees, float radius, int scale, std::uint32_t colour) {
        const float a = degrees * kPi / 180.f;
        // Each glyph takes three columns and a gap, less the gap after the last: "120" at scale 4
        // is 3 x 16 - 4 = 44 pixels wide. The text is centred on its point and stays upright at
        // any angle.
        const int width = static_cast<int>(s.size()) * 4 * scale - scale;
        const int x0 = static_cast<int>(kSize / 2 + std::sin(a) * radius) - width / 2;
        const int y0 = static_cast<int>(kSize / 2 - std::cos(a) * radius) - 5 * scale / 2;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto rows = glyph(s[i]);
            for (int gy = 0; gy < 5; ++gy)
                for (int gx = 0; gx < 3; ++gx)
                    if (rows[static_cast<std::size_t>(gy)][gx] == '#')
                        for (int py = 0; py < scale; ++py)
                            for (int px = 0; px < scale; ++px)
                                dot(x0 + static_cast<int>(i) * 4 * scale + gx * scale + px, y0 + gy * scale + py, colour);
        }
    }
    // Moves the image out, so the canvas must not be drawn on afterwards.
    engine::Image take() { return std::move(image_); }

private:
    engine::Image image_;
};

constexpr std::uint32_t kFace = 0x0b0c0eff, kMark = 0xf2f2eaff, kRed = 0xe0302aff, kBezel = 0x9a9ca4ff;

}  // namespace

// The needles turn 2 degrees a km/h, 30 a thousand rpm (the drive model's figure is a
// sixth of that) and 180 from empty to full; at rest they point left or lower left.
DialScale dialScale(Dial dial) {
    // Full scale follows from these: 120 km/h lands at -120 + 240 = 120 degrees, while 6 thousand
    // rpm and a full tank both land at 90.
    switch (dial) {
        case Dial::Kmh: return {-120.f, 2.f};
        case Dial::Rpm: return {-90.f, 30.f};
        case Dial::Fuel: return {-90.f, 180.f};
    }
    // Reached only by a value outside the enum.
    return {0.f, 1.f};
}

std::shared_ptr<engine::Texture> makeDialFace(Dial dial) {
    Canvas c;
    // About 125 of the 128 pixels to the edge, leaving a thin margin around the bezel.
    const float outer = kSize * 0.49f;
    c.ring(0.f, outer, -180.f, 180.f, kFace);
    // Drawn after the face, whose outer 6 pixels it covers.
    c.ring(outer - 6.f, outer, -180.f, 180.f, kBezel);
    const DialScale s = dialScale(dial);
    auto at = [&](float value) { return s.sweepStart + value * s.degreesPerUnit; };
    const float markOut = outer - 12.f;
    switch (dial) {
        case Dial::Kmh:
            // A mark every 10 degrees, with a long one and a number at each multiple of 20. The
            // loop's end must match the sweep the scale allows.
            for (int v = 0; v <= 120; v += 5) {
                const bool major = v % 20 == 0;
                c.spoke(at(static_cast<float>(v)), markOut - (major ? 22.f : 10.f), markOut, major ? 5.f : 2.5f, kMark);
                if (major) c.text(std::to_string(v), at(static_cast<float>(v)), markOut - 44.f, 4, kMark);
            }
            break;
        case Dial::Rpm:
            // Runs from 45 to 90 degrees, and is drawn first so the marks lie over it.
            c.ring(markOut - 12.f, markOut, at(4.5f), at(6.f), kRed);
            // Counting in half thousands keeps the major test in whole numbers: half = 9 is 4.5, a
            // short mark and the first red one.
            for (int half = 0; half <= 12; ++half) {
                const bool major = half % 2 == 0;
                const float v = static_cast<float>(half) / 2.f;
                c.spoke(at(v), markOut - (major ? 22.f : 10.f), markOut, major ? 5.f : 2.5f, v >= 4.5f ? kRed : kMark);
                if (major) c.text(std::to_string(half / 2), at(v), markOut - 44.f, 5, kMark);
            }
            break;
        case Dial::Fuel:
            // The last eighth of the tank, from -90 to -67.5 degrees.
            c.ring(markOut - 12.f, markOut, at(0.f), at(0.125f), kRed);
            for (int q = 0; q <= 4; ++q) {
                const float v = static_cast<float>(q) / 4.f;
                // Empty, half and full get the long marks, the quarters short ones.
                c.spoke(at(v), markOut - (q % 2 == 0 ? 24.f : 12.f), markOut, 5.f, q == 0 ? kRed : kMark);
            }
            c.text("E", at(0.f), markOut - 48.f, 6, kMark);
            c.text("F", at(1.f), markOut - 48.f, 6, kMark);
            break;
    }
    auto texture = std::make_shared<engine::Texture>(c.take(), "mostrador");
    // Clamping keeps filtering at one edge from picking up the opposite edge.
    texture->setWrapMode(engine::WrapMode::Clamp);
    // Trilinear and anisotropic filtering keep the thin marks legible when the dial is small or
    // seen at a slant.
    texture->setFilterMode(engine::FilterMode::Trilinear);
    texture->setAnisoLevel(4);
    return texture;
}

}  // namespace content
