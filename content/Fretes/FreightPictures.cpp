/*
 * Draws small side-view pictures of truck types and a depot from simple shapes, with no image
 * files. A picture is a list of paints, each a colour and a test for whether a point lies inside
 * its shape. truck() puts together the list for a vehicle, and draw() samples the list into a
 * texture. The two public functions each draw on their first call and hand out the same textures
 * afterwards.
 */
#include "content/Fretes/FreightPictures.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Texture.h"

namespace content {
namespace {

constexpr int kWidth = 256, kHeight = 128;

struct Paint {
    // Red is in the highest byte and alpha in the lowest, the order draw() unpacks and packs.
    std::uint32_t rgba;
    std::function<bool(float, float)> inside;  // x 0..2 across, y 0..1 up from the road
};

bool box(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
bool disc(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

// Later paints cover earlier ones; each pixel is sampled 3x3 for smooth edges.
std::shared_ptr<engine::Texture> draw(const std::string& name, const std::vector<Paint>& paints) {
    // Starts fully transparent, so whatever no shape covers lets the background show through.
    engine::Image image(kWidth, kHeight, 0x00000000u);
    for (int py = 0; py < kHeight; ++py)
        for (int px = 0; px < kWidth; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < 3; ++sy)
                for (int sx = 0; sx < 3; ++sx) {
                    // Both axes are divided by the height, which keeps units square: x runs to 256
                    // / 128 = 2 and discs come out round. The samples sit at 1/6, 3/6 and 5/6 of
                    // the pixel.
                    const float x = (px + (sx + 0.5f) / 3.f) / kHeight;
                    const float y = 1.f - (py + (sy + 0.5f) / 3.f) / kHeight;  // rows run top to bottom
                    // Walks from the last paint to the first and stops at the first hit, which
                    // gives the topmost colour without blending.
                    for (auto it = paints.rbegin(); it != paints.rend(); ++it)
                        if (it->inside(x, y)) {
                            r += static_cast<float>(it->rgba >> 24 & 0xff);
                            g += static_cast<float>(it->rgba >> 16 & 0xff);
                            b += static_cast<float>(it->rgba >> 8 & 0xff);
                            a += static_cast<float>(it->rgba & 0xff);
                            break;
                        }
                }
            // Always divides by 9, though samples that hit nothing add nothing. With 3 of 9
            // samples in kCab, alpha is 85 and red 242 * 3 / 9, about 81: colour fades with
            // coverage just as alpha does.
            auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(v / 9.f)); };
            image.setPixel(px, py, channel(r) << 24 | channel(g) << 16 | channel(b) << 8 | channel(a));
        }
    return std::make_shared<engine::Texture>(std::move(image), name);
}

constexpr std::uint32_t kCab = 0xf2b134ffu, kBody = 0xe8e8e2ffu, kDark = 0x2a2d33ffu, kGlass = 0x8fb6d6ffu,
                        kLoad = 0x9c6b3dffu, kTank = 0xc9ced6ffu;

// A truck facing right: the cab at the front, `body` behind it, wheels at `axles`.
std::vector<Paint> truck(std::vector<Paint> body, std::vector<float> axles, float cabX = 1.45f) {
    std::vector<Paint> paints;
    // The chassis must stay first: the tractor picture inserts its trailer right after it.
    paints.push_back({kDark, [](float x, float y) { return box(x, y, 0.12f, 0.2f, 1.85f, 0.27f); }});  // chassis
    for (Paint& p : body) paints.push_back(std::move(p));
    // With the default cabX the cab spans 1.45 to 1.87, so a body should end before 1.45 or the
    // cab covers its front.
    paints.push_back({kCab, [cabX](float x, float y) { return box(x, y, cabX, 0.2f, cabX + 0.42f, 0.72f); }});
    paints.push_back({kGlass, [cabX](float x, float y) { return box(x, y, cabX + 0.2f, 0.48f, cabX + 0.38f, 0.66f); }});
    // Wheels come last, over chassis and body. Each lambda copies ax, because the loop variable is
    // gone by the time draw() calls it.
    for (float ax : axles) {
        paints.push_back({kDark, [ax](float x, float y) { return disc(x, y, ax, 0.14f, 0.12f); }});
        paints.push_back({kTank, [ax](float x, float y) { return disc(x, y, ax, 0.14f, 0.05f); }});
    }
    return paints;
}

}  // namespace

const std::vector<std::shared_ptr<engine::Texture>>& truckTypePictures() {
    // The push order fixes each picture's index, from 0 for the box body to 5 for the flat deck,
    // so a new picture in the middle would shift the later ones.
    static const std::vector<std::shared_ptr<engine::Texture>> pictures = [] {
        std::vector<std::shared_ptr<engine::Texture>> out;
        out.push_back(draw("tipo bau", truck({{kBody, [](float x, float y) { return box(x, y, 0.15f, 0.27f, 1.4f, 0.85f); }}},
                                             {0.4f, 0.68f, 1.65f})));
        // The tub is a box with a smaller one cut from its top, leaving walls 0.06 thick. The load
        // fills the cut only up to 0.6, so the rim at 0.62 shows above it.
        out.push_back(draw("tipo cacamba",
                           truck({{kCab, [](float x, float y) { return box(x, y, 0.2f, 0.27f, 1.38f, 0.62f) && !box(x, y, 0.26f, 0.5f, 1.32f, 0.62f); }},
                                  {kLoad, [](float x, float y) { return box(x, y, 0.26f, 0.5f, 1.32f, 0.6f); }}},
                                 {0.4f, 0.68f, 1.65f})));
        out.push_back(draw("tipo tanque",
                           truck({{kTank, [](float x, float y) {
                                      // A rectangle with a disc of half its height at each end
                                      // makes the rounded tank, which reaches from 0.1 to 1.45,
                                      // right up to the cab.
                                      return box(x, y, 0.3f, 0.3f, 1.25f, 0.7f) || disc(x, y, 0.3f, 0.5f, 0.2f) ||
                                             disc(x, y, 1.25f, 0.5f, 0.2f);
                                  }}},
                                 {0.4f, 0.68f, 1.65f})));
        out.push_back(draw("tipo carroceria",
                           truck({{kLoad, [](float x, float y) { return box(x, y, 0.18f, 0.27f, 1.38f, 0.5f); }},
                                  {kBody, [](float x, float y) { return box(x, y, 0.25f, 0.5f, 1.3f, 0.66f); }}},
                                 {0.4f, 0.68f, 1.65f})));
        // The tractor unit with a box trailer over its fifth wheel.
        std::vector<Paint> tractor = truck({}, {0.25f, 0.5f, 1.15f, 1.4f, 1.72f});
        // Index 1 lies between the chassis and the cab, so the trailer hides neither the cab nor
        // the wheels.
        tractor.insert(tractor.begin() + 1, {kBody, [](float x, float y) { return box(x, y, 0.05f, 0.32f, 1.38f, 0.9f); }});
        out.push_back(draw("tipo carreta", tractor));
        out.push_back(draw("tipo prancha",
                           truck({{kDark, [](float x, float y) { return box(x, y, 0.1f, 0.25f, 1.42f, 0.32f); }},
                                  {kCab, [](float x, float y) {
                                      // Two stacked boxes form the machine carried on the low
                                      // deck; the lower one starts at 0.32, exactly where the deck
                                      // ends.
                                      return box(x, y, 0.45f, 0.32f, 1.05f, 0.52f) || box(x, y, 0.7f, 0.52f, 0.95f, 0.72f);
                                  }}},
                                 {0.35f, 0.6f, 0.85f, 1.65f})));
        return out;
    }();
    return pictures;
}

std::shared_ptr<engine::Texture> depotPicture() {
    // The first shape joins the walls to a gable roof, which falls from 0.9 at x = 1 to about 0.61
    // at the sides, where it meets the wall top at 0.6. The stripe comes last, so it covers the
    // roof's low ends.
    static const auto picture = draw("transportadora", {
        {0x5a6b7dffu, [](float x, float y) { return box(x, y, 0.35f, 0.05f, 1.65f, 0.6f) || (y >= 0.6f && y <= 0.9f - std::abs(x - 1.f) * 0.45f && x > 0.35f && x < 1.65f); }},
        {kDark, [](float x, float y) { return box(x, y, 0.55f, 0.05f, 0.95f, 0.45f) || box(x, y, 1.05f, 0.05f, 1.45f, 0.45f); }},
        {kCab, [](float x, float y) { return box(x, y, 0.35f, 0.6f, 1.65f, 0.66f); }},
    });
    return picture;
}

}  // namespace content
