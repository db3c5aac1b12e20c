/*
 * Checks the conversion between a colour with channels from 0 to 1 and its "r,g,b" text from 0 to
 * 255, in each direction and then in a round trip.
 */
#include <gtest/gtest.h>

#include "game/Save/ColorUtil.h"

namespace game {
namespace {

// Halves go to the even neighbour: 0.5 gives 127.5 and so 128, while 0.5/255 gives 0.5 and so 0.
// Alpha is not written.
TEST(ColorUtil, ColorToStringRoundsHalfToEvenAndDoesNotClamp) {
    struct Case {
        engine::Color color;
        const char* text;
    };
    std::vector<Case> cases = {
        {{1, 0, 0, 0.3f}, "255,0,0"},
        {{1, 1, 1, 1}, "255,255,255"},
        {{0.5f, 0.5f / 255, -0.5f, 1}, "128,0,-128"},
        {{2, 0.2f, 0.8f, 1}, "510,51,204"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorUtil::ColorToString(c.color), c.text);
}

// Fields after the third are ignored, even when they are not numbers.
TEST(ColorUtil, StringToColorTrimsClampsAndHasFullAlpha) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    std::vector<Case> cases = {
        {"255, 128,0", {1, 128.0f / 255, 0, 1}},
        {"300,-5,0", {1, 0, 0, 1}},
        {" 51 ,\t102, 204 ", {51.0f / 255, 102.0f / 255, 204.0f / 255, 1}},
        {"0,0,255,99,x", {0, 0, 1, 1}},
        // Texts the game never writes read as white, the record's default colour.
        {"12,34", engine::Color::white()},
        {"red,0,0", engine::Color::white()},
        {"", engine::Color::white()},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorUtil::StringToColor(c.text), c.color) << c.text;
}

// Dividing by 255 may not be exact in a float; rounding on the way back recovers the integer.
TEST(ColorUtil, TextSurvivesARoundTrip) {
    for (const char* text : {"0,0,0", "12,34,56", "255,128,1"})
        EXPECT_EQ(ColorUtil::ColorToString(ColorUtil::StringToColor(text)), text);
}

}  // namespace
}  // namespace game
