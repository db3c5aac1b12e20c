/*
 * Paints the surface textures by code, from noise and simple geometry. Each recipe is a function
 * that gives the colour at one point of a tile; paint runs it for each pixel, and makeAll paints
 * the surfaces in parallel and wraps the images as textures. The first call that reaches
 * painting() starts this work in the background, and texture() waits for all of it. Tiles repeat,
 * so a pattern has to meet itself at opposite edges.
 */
#include "content/Art/Textures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <vector>

#include "content/Art/TileNoise.h"

namespace content::art {
namespace {

using engine::Vec3;

constexpr int kSize = 256;  // pixels a side: sharp at driving distance, light on a phone

// `metres` is the side of the ground or wall one tile covers. `colour` may return values outside 0
// to 1, since paint clamps them.
struct Recipe {
    const char* name;
    float metres;
    Vec3 (*colour)(const TileNoise& noise, float u, float v);  // u right, v down, in [0, 1)
};

Vec3 rgb(int r, int g, int b) { return Vec3(r, g, b) / 255.f; }
// How near `x` is to a multiple of `period`, 1 on the line, 0 past `width`.
float line(float x, float period, float width) {
    // Measured to the nearest multiple on either side, so a line at 0 also shows just below 1 and
    // joins up across the tile's edge: x = 0.98 with period 1 and width 0.05 gives 1 - 0.02 / 0.05
    // = 0.6.
    const float d = std::abs(x / period - std::round(x / period)) * period;
    return std::clamp(1.f - d / width, 0.f, 1.f);
}

Vec3 asphalt(const TileNoise& n, float u, float v) {
    const float patches = n.fractal(u, v, 3, 3);
    const float grain = n.fractal(u, v, 64, 2);
    const float stone = n.value(u, v, 160);
    Vec3 c = rgb(58, 60, 63) * (0.82f + 0.35f * patches) * (0.85f + 0.3f * grain);
    // The blend starts from 0 at the threshold, so stones have no hard rim: a value of 0.9 mixes
    // in 0.32 of the stone colour.
    if (stone > 0.82f) c = glm::mix(c, rgb(120, 118, 112), (stone - 0.82f) * 4.f);
    return c;
}

Vec3 lanePaint(const TileNoise& n, float u, float v) {
    const float wear = n.fractal(u, v, 8, 3);
    const float grain = n.value(u, v, 96);
    const Vec3 paint = rgb(238, 238, 232) * (0.9f + 0.1f * grain);
    // Wear sets in above 0.62 and stops at a 0.6 share of grey, so some paint shows even in the
    // most worn spots.
    return glm::mix(paint, rgb(120, 120, 118), std::clamp((wear - 0.62f) * 3.f, 0.f, 0.6f));
}

Vec3 kerb(const TileNoise& n, float u, float v) {
    const float grain = n.fractal(u, v, 32, 3);
    Vec3 c = rgb(196, 194, 186) * (0.85f + 0.25f * grain);
    c *= 1.f - 0.45f * line(u, 1.f, 0.012f);  // the joint between blocks
    c *= 1.f - 0.2f * line(v, 1.f, 0.05f);   // the arris, worn darker
    return c;
}

Vec3 grass(const TileNoise& n, float u, float v) {
    const float patches = n.fractal(u, v, 4, 3);
    const float blades = n.value(u, v, 180, 90) * 0.6f + n.value(u, v, 90) * 0.4f;
    // The shifted sample runs past 1 on the right of the tile, so it counts on the noise wrapping
    // round.
    const float dry = std::clamp((n.fractal(u + 0.3f, v, 3, 2) - 0.55f) * 2.5f, 0.f, 1.f);
    Vec3 c = glm::mix(rgb(70, 118, 46), rgb(132, 140, 66), dry);
    c *= 0.7f + 0.45f * blades;
    return c * (0.85f + 0.25f * patches);
}

Vec3 earth(const TileNoise& n, float u, float v) {
    const float patches = n.fractal(u, v, 4, 4);
    const float pebble = n.value(u, v, 120);
    Vec3 c = glm::mix(rgb(112, 82, 56), rgb(150, 116, 80), patches);
    if (pebble > 0.8f) c = glm::mix(c, rgb(170, 160, 146), (pebble - 0.8f) * 4.f);
    return c * (0.85f + 0.2f * n.value(u, v, 48));
}

Vec3 gravel(const TileNoise& n, float u, float v) {
    const float stones = n.value(u, v, 96);
    const float fine = n.value(u, v, 200);
    const Vec3 c = glm::mix(rgb(120, 112, 100), rgb(176, 168, 152), stones);
    return c * (0.75f + 0.35f * fine) * (0.9f + 0.15f * n.fractal(u, v, 4, 2));
}

Vec3 concrete(const TileNoise& n, float u, float v) {
    const float stains = n.fractal(u, v, 4, 4);
    const float grain = n.value(u, v, 128);
    Vec3 c = rgb(170, 168, 162) * (0.82f + 0.22f * stains) * (0.93f + 0.1f * grain);
    // Joints at 0 and 0.5 cut the 2 m tile into 1 m slabs. Taking the larger of the two keeps a
    // crossing no darker than a single joint.
    const float joint = std::max(line(u, 0.5f, 0.006f), line(v, 0.5f, 0.006f));
    return c * (1.f - 0.4f * joint);
}

// A storey of a façade: a window in the middle, 1.2 m wide, from 0.9 m to 2.3 m above
// the floor (v runs down from the ceiling, the tile 3 m high).
struct Window {
    bool glass = false;
    float frame = 0.f;  // 1 on the frame
    float sill = 0.f;
    float shade = 0.f;  // darker near the top of the glass
};
// Sorts a point of the tile into glass, frame, sill or bare wall, the last with all fields at
// their defaults. For u = 0.4, v = 0.5 it finds x = 1.2, y = 1.5, which is 0.3 m from both the
// nearest edge and the mullion, so it is glass.
Window windowAt(float u, float v) {
    const float x = u * 3.f, y = (1.f - v) * 3.f;  // metres across, and up from the floor
    Window w;
    const bool inside = x > 0.9f && x < 2.1f && y > 0.9f && y < 2.3f;
    if (!inside) {
        // The sill sticks out 8 cm past the opening on both sides and is 10 cm high.
        w.sill = x > 0.82f && x < 2.18f && y > 0.8f && y <= 0.9f ? 1.f : 0.f;
        return w;
    }
    const float edge = std::min({x - 0.9f, 2.1f - x, y - 0.9f, 2.3f - y});
    const float mullion = std::abs(x - 1.5f);
    w.frame = edge < 0.06f || mullion < 0.03f ? 1.f : 0.f;
    w.glass = w.frame == 0.f;
    // Runs from 0 at the foot of the opening to 1 at its head; windowColour uses it to move the
    // glass towards the lighter of its two colours.
    w.shade = (y - 0.9f) / 1.4f;
    return w;
}

// Call it only for points on the glass or the frame, as whatever is not frame gets the glass
// colour. The squeezed v does not wrap, which leaves no seam because the window stays clear of the
// tile's edges.
Vec3 windowColour(const TileNoise& n, const Window& w, float u, float v, Vec3 frame) {
    if (w.frame > 0.f) return frame;
    // Glass: the sky's reflection over a dark room.
    const float reflection = n.fractal(u, v * 0.3f, 6, 2);
    return glm::mix(rgb(26, 34, 46), rgb(96, 124, 152), 0.15f + 0.3f * w.shade + 0.15f * reflection);
}

Vec3 brick(const TileNoise& n, float u, float v) {
    const Window w = windowAt(u, v);
    if (w.glass || w.frame > 0.f) return windowColour(n, w, u, v, rgb(232, 230, 222));
    if (w.sill > 0.f) return rgb(200, 196, 186);
    // An even number of courses keeps the stagger going across the tile's edge, where odd row 39
    // meets even row 0.
    const float courses = 40.f;  // 7.5 cm a course over 3 m
    const float row = std::floor(v * courses);
    const float across = u * 12.f + (static_cast<int>(row) % 2) * 0.5f;  // 25 cm bricks, staggered
    const float mortar = std::max(line(v * courses, 1.f, 0.1f), line(across, 1.f, 0.05f));
    // Staggered rows run on to 12.5, and the modulo gives the half brick at the right the tone of
    // its other half at the left: in row 1, u = 0.98 falls in brick 12, which becomes brick 0.
    const float tone = n.cell(static_cast<int>(std::floor(across)) % 12, static_cast<int>(row), 7);
    Vec3 c = glm::mix(rgb(150, 66, 44), rgb(186, 96, 64), tone) * (0.88f + 0.2f * n.value(u, v, 128));
    return glm::mix(c, rgb(196, 188, 172), mortar);
}

Vec3 plaster(const TileNoise& n, float u, float v) {
    const Window w = windowAt(u, v);
    const float x = u * 3.f, y = (1.f - v) * 3.f;
    // Same metres and heights as in windowAt, so moving the window there means moving the shutters
    // here.
    const bool shutter = y > 0.9f && y < 2.3f && ((x > 0.45f && x < 0.88f) || (x > 2.12f && x < 2.55f));
    if (shutter) return rgb(60, 104, 92) * (1.f - 0.35f * line(y, 0.1f, 0.015f));
    if (w.glass || w.frame > 0.f) return windowColour(n, w, u, v, rgb(240, 238, 230));
    if (w.sill > 0.f) return rgb(214, 210, 200);
    const float stains = n.fractal(u, v, 4, 4);
    Vec3 c = rgb(226, 214, 188) * (0.88f + 0.16f * stains) * (0.95f + 0.08f * n.value(u, v, 160));
    // Rain has darkened the wall below the sill.
    const float streak = y < 0.8f && x > 0.9f && x < 2.1f ? (0.8f - y) * 0.12f : 0.f;
    // The streak is 0 at 0.8 m and grows downwards, to 0.06 at 0.3 m above the floor.
    return c * (1.f - streak);
}

Vec3 roofTiles(const TileNoise& n, float u, float v) {
    const float rows = 6.f, across = 8.f;  // 33 cm rows, 25 cm tiles over 2 m
    const float r = v * rows, row = std::floor(r), t = r - row;
    // Every other row shifts by half a tile. The row count has to stay even for this to match
    // where the tile repeats.
    const float a = u * across + std::fmod(row, 2.f) * 0.5f;
    const float curve = std::sin((a - std::floor(a)) * 3.14159f);
    const float tone = n.cell(static_cast<int>(std::floor(a)) % 8, static_cast<int>(row), 3);
    Vec3 c = glm::mix(rgb(150, 62, 36), rgb(192, 92, 52), tone);
    c *= 0.6f + 0.4f * curve;        // the roll of each tile
    // The shadow covers the top quarter of a row: the factor is 0.55 at t = 0, 0.73 at t = 0.1 and
    // 1 from t = 0.25 on.
    c *= 0.55f + 0.45f * std::min(t * 4.f, 1.f);  // the shadow of the row above
    return c * (0.9f + 0.15f * n.fractal(u, v, 8, 2));
}

Vec3 bark(const TileNoise& n, float u, float v) {
    const float ridges = n.fractal(u, v, 16, 3, 4);
    // Cracks open where the ridges fall below 0.42 and are complete at 0.22.
    const float cracks = std::clamp((0.42f - ridges) * 5.f, 0.f, 1.f);
    const Vec3 c = glm::mix(rgb(98, 76, 56), rgb(70, 54, 40), n.value(u, v, 8));
    return c * (0.75f + 0.4f * ridges) * (1.f - 0.6f * cracks);
}

Vec3 leaves(const TileNoise& n, float u, float v) {
    const float clumps = n.fractal(u, v, 8, 3);
    const float leaf = n.value(u, v, 64);
    const float gap = std::clamp((0.38f - clumps) * 6.f, 0.f, 1.f);
    Vec3 c = glm::mix(rgb(46, 92, 34), rgb(96, 140, 52), leaf);
    c *= 0.7f + 0.5f * clumps;
    // Mixed in last, so the dark gaps also cover the leaf tones already laid down.
    return glm::mix(c, rgb(20, 36, 18), gap);
}

Vec3 tread(const TileNoise& n, float u, float v) {
    // Blocks in two staggered rows either side of a centre rib, chevron grooves between.
    const float rubber = 0.9f + 0.15f * n.value(u, v, 64);
    const float across = std::abs(u - 0.5f) * 2.f;  // 0 in the middle, 1 at the shoulders
    // Equal on both sides of the middle, which gives the chevron. The whole factor 8 makes the
    // grooves meet where the tile repeats along v.
    const float slant = v * 8.f + across * 0.6f;
    float groove = line(slant, 1.f, 0.08f);
    // The line function also marks the middle, u = 0.5; the test on `across` drops that one and
    // keeps the grooves at the two edges.
    groove = std::max(groove, line(u, 0.5f, 0.02f) * (across > 0.2f ? 1.f : 0.f));
    if (across < 0.12f) groove = 0.f;  // the rib
    const float shoulder = across > 0.9f ? 0.8f : 1.f;
    return rgb(40, 40, 42) * rubber * shoulder * (1.f - 0.6f * groove);
}

// Indexed by Surface, so the rows must follow the order of that enum. A missing row would still
// compile and leave a null `colour` to be called.
constexpr std::array<Recipe, kSurfaceCount> kRecipes{{
    {"asfalto", 4.f, asphalt},
    {"faixa", 1.f, lanePaint},
    {"meio-fio", 1.f, kerb},
    {"grama", 4.f, grass},
    {"terra", 4.f, earth},
    {"cascalho", 2.f, gravel},
    {"concreto", 2.f, concrete},
    {"tijolo", 3.f, brick},
    {"reboco", 3.f, plaster},
    {"telhas", 2.f, roofTiles},
    {"casca", 1.f, bark},
    {"folhas", 2.f, leaves},
    {"banda", 0.5f, tread},
}};

engine::Image paint(const Recipe& recipe, std::uint32_t seed) {
    const TileNoise noise(seed);
    engine::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampled at pixel centres. Without the clamp a channel above 1 would exceed 255 and
            // spill into the bits of its neighbour.
            const Vec3 c = glm::clamp(recipe.colour(noise, (x + 0.5f) / kSize, (y + 0.5f) / kSize), Vec3(0.f), Vec3(1.f));
            auto byte = [](float f) { return static_cast<std::uint32_t>(std::lround(f * 255.f)); };
            image.setPixel(x, y, byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xffu);
        }
    return image;
}

std::array<std::shared_ptr<engine::Texture>, kSurfaceCount> makeAll() {
    std::vector<std::future<engine::Image>> painting;
    for (int i = 0; i < kSurfaceCount; ++i)
        painting.push_back(std::async(std::launch::async, [i] {
            // `i` is captured by value because the loop moves on while the task runs. The fixed
            // seeds differ from surface to surface and stay the same from run to run.
            return paint(kRecipes[static_cast<std::size_t>(i)], 0x5eedu + static_cast<std::uint32_t>(i) * 7919u);
        }));
    std::array<std::shared_ptr<engine::Texture>, kSurfaceCount> out;
    for (int i = 0; i < kSurfaceCount; ++i) {
        const Recipe& recipe = kRecipes[static_cast<std::size_t>(i)];
        // get() waits for that image and may be called only once per future; an exception thrown
        // while painting comes out here.
        auto texture = std::make_shared<engine::Texture>(painting[static_cast<std::size_t>(i)].get(), recipe.name);
        texture->setFilterMode(engine::FilterMode::Trilinear);
        texture->setAnisoLevel(8);  // ground seen at a glancing angle stays sharp
        // Lets meshes give their uv in metres: at 4 m a tile the scale is 0.25, so 8 m of road
        // shows two repeats.
        texture->setUvScale(engine::Vec2(1.f / recipe.metres));
        out[static_cast<std::size_t>(i)] = std::move(texture);
    }
    return out;
}

using Textures = std::array<std::shared_ptr<engine::Texture>, kSurfaceCount>;

// Started once, by prepareTextures() or the first texture(); painted on other threads.
const std::shared_future<Textures>& painting() {
    // Shared, because a plain future gives up its result once and texture() reads it again and
    // again. The static is initialised once even if several threads arrive together.
    static const std::shared_future<Textures> textures = std::async(std::launch::async, makeAll).share();
    return textures;
}

}  // namespace

// The first calls may block until the whole set is painted, not just this surface. The reference
// stays valid because the static future keeps the array.
const std::shared_ptr<engine::Texture>& texture(Surface surface) {
    return painting().get()[static_cast<std::size_t>(surface)];
}

// Never blocks, but does start the painting if nothing has yet.
bool texturesReady() { return painting().wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

// Reads the recipe only, so it neither starts nor waits for the painting.
float tileMetres(Surface surface) { return kRecipes[static_cast<std::size_t>(surface)].metres; }

void prepareTextures() { painting(); }

}  // namespace content::art
