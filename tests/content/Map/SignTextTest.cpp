#include <gtest/gtest.h>

#include "content/Map/SignText.h"
#include "engine/render/Texture.h"

namespace {

int whitePixels(const engine::Image& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += image.pixel(x, y) == 0xf2f2f2ff;
    return n;
}

TEST(SignText, CityNamesAreLetteredInCapitalsWithTheirAccents) {
    // Lower case and accents read as the capitals a road sign shows.
    const auto mixed = content::signTexture({"Baía Azul"});
    const auto capitals = content::signTexture({"BAÍA AZUL"});
    EXPECT_EQ(mixed->image().rgba, capitals->image().rgba);
    // The accented letter is lettered, as itself: neither blank nor the bare letter.
    const auto accented = content::signTexture({"Í"})->image();
    EXPECT_NE(accented.rgba, content::signTexture({"I"})->image().rgba);
    EXPECT_GT(whitePixels(accented), whitePixels(content::signTexture({" "})->image()));
    // Every letter of every line is painted: the board grows with the longest line and
    // each further line adds its own row.
    const auto one = content::signTexture({"Vila Rubra"});
    const auto two = content::signTexture({"Vila Rubra", "Morro Rubro"});
    EXPECT_GT(two->image().width, one->image().width);
    EXPECT_GT(two->image().height, one->image().height);
    EXPECT_GT(whitePixels(two->image()), whitePixels(one->image()));
}

}  // namespace
