/*
 * Measures the pixels of the generated surface pictures rather than comparing them with stored
 * images. The parameterised tests take each surface by its number and check tiling, contrast and
 * texture settings. The others average regions of a picture and compare brightness and colour with
 * what the surface should look like. Colours stay on the 0 to 255 scale of the image bytes, so the
 * thresholds are in those units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/Art/Textures.h"

namespace {

using content::art::Surface;

struct Rgb {
    float r, g, b;
    // Rec. 709 weights, which add up to 1, so the result keeps the 0 to 255 range; green counts
    // most.
    float luma() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

// Red sits in the top byte of the pixel and alpha, in the lowest, is dropped. Shifts bind tighter
// than &, so the mask applies to the shifted value.
Rgb at(const engine::Image& image, int x, int y) {
    const std::uint32_t p = image.pixel(x, y);
    return {static_cast<float>(p >> 24), static_cast<float>(p >> 16 & 0xff), static_cast<float>(p >> 8 & 0xff)};
}

float difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// x1 and y1 are exclusive, so a whole image is 0, 0, width, height. The area must hold at least
// one pixel, or the division is 0 by 0.
Rgb mean(const engine::Image& image, int x0, int y0, int x1, int y1) {
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const Rgb c = at(image, x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

class EverySurface : public ::testing::TestWithParam<int> {};

// Across the wrap from the last column to the first (and the last row to the first) a
// picture changes no more than it does between any two neighbouring lines inside it:
// the tiles meet without a seam.
TEST_P(EverySurface, TilesWithoutASeamAndIsNotFlat) {
    const auto surface = static_cast<Surface>(GetParam());
    const engine::Image& image = content::art::texture(surface)->image();
    ASSERT_GT(image.width, 64);
    const int w = image.width, h = image.height;
    // Sums the difference over the full height, so a seam along part of the edge counts too.
    auto columns = [&](int a, int b) {
        float sum = 0.f;
        for (int i = 0; i < h; ++i) sum += difference(at(image, a, i), at(image, b, i));
        return sum;
    };
    auto rows = [&](int a, int b) {
        float sum = 0.f;
        for (int i = 0; i < w; ++i) sum += difference(at(image, i, a), at(image, i, b));
        return sum;
    };
    float worstColumn = 0.f, worstRow = 0.f;
    for (int i = 0; i + 1 < w; ++i) worstColumn = std::max(worstColumn, columns(i, i + 1));
    for (int i = 0; i + 1 < h; ++i) worstRow = std::max(worstRow, rows(i, i + 1));
    // The picture's own roughest step is the yardstick, so a coarse surface may differ more across
    // the wrap than a fine one. The 5 % is leeway.
    EXPECT_LE(columns(w - 1, 0), worstColumn * 1.05f);
    EXPECT_LE(rows(h - 1, 0), worstRow * 1.05f);
    float lo = 255.f, hi = 0.f;
    // A sample at each seventh pixel is enough to find the contrast.
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7) {
            lo = std::min(lo, at(image, x, y).luma());
            hi = std::max(hi, at(image, x, y).luma());
        }
    EXPECT_GT(hi - lo, 25.f) << "a flat colour, not a surface";
}

TEST_P(EverySurface, IsMadeOnceAndScaledToItsSizeInMetres) {
    const auto surface = static_cast<Surface>(GetParam());
    const auto& texture = content::art::texture(surface);
    // The same pointer twice means the second call reused the first texture.
    EXPECT_EQ(texture.get(), content::art::texture(surface).get());
    // One repeat covers tileMetres, so the scale is its inverse: a 4 m tile would need 0.25.
    EXPECT_FLOAT_EQ(texture->uvScale().x * content::art::tileMetres(surface), 1.f);
    EXPECT_EQ(texture->wrapMode(), engine::WrapMode::Repeat);
    EXPECT_EQ(texture->filterMode(), engine::FilterMode::Trilinear);
    EXPECT_GT(texture->anisoLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Textures, EverySurface, ::testing::Range(0, content::art::kSurfaceCount));

TEST(Textures, EachSurfaceReadsAsWhatItIs) {
    auto average = [](Surface s) {
        const engine::Image& i = content::art::texture(s)->image();
        return mean(i, 0, 0, i.width, i.height);
    };
    const Rgb asphalt = average(Surface::Asphalt), paint = average(Surface::LanePaint);
    const Rgb grass = average(Surface::Grass), earth = average(Surface::Earth), roof = average(Surface::RoofTiles);
    EXPECT_LT(asphalt.luma(), 80.f);
    EXPECT_GT(paint.luma(), 180.f);
    EXPECT_GT(grass.g, grass.r + 20.f);
    EXPECT_GT(earth.r, earth.b + 30.f);
    EXPECT_GT(roof.r, roof.g + 40.f);
    EXPECT_LT(average(Surface::Tread).luma(), 50.f);
}

// The façades are a storey (3 m) high with a window in the middle: dark glass from
// 0.9 m to 2.3 m above the floor, wall either side.
TEST(Textures, AFacadeHasAWindowAtSillHeight) {
    for (const Surface s : {Surface::Brick, Surface::Plaster}) {
        const engine::Image& i = content::art::texture(s)->image();
        const int w = i.width, h = i.height;
        // Row 0 is the top of the storey, so heights are flipped: 2.1 m up is 0.3 of the way down
        // and 1.1 m about 0.63. The greater height therefore goes in as y0.
        auto row = [h](float metresUp) { return static_cast<int>((1.f - metresUp / 3.f) * h); };
        auto col = [w](float metresAcross) { return static_cast<int>(metresAcross / 3.f * w); };
        const Rgb glass = mean(i, col(1.1f), row(2.1f), col(1.4f), row(1.1f));
        const Rgb wall = mean(i, col(0.1f), row(2.1f), col(0.3f), row(1.1f));
        // From 0.2 to 0.6 m up, under the sill, in the same columns as the glass.
        const Rgb below = mean(i, col(1.1f), row(0.6f), col(1.4f), row(0.2f));
        EXPECT_LT(glass.luma() + 30.f, below.luma()) << static_cast<int>(s);
        EXPECT_GT(glass.b, glass.r) << static_cast<int>(s);  // the sky in the pane
        EXPECT_GT(difference(wall, glass), 60.f) << static_cast<int>(s);
    }
}

}  // namespace
