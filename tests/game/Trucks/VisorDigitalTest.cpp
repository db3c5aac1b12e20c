/*
 * Checks a three-place seven-segment display that takes its text from a label on the same object.
 * Each case writes the label, hangs segment objects under the display, runs one frame and spells
 * out which segments are active. The frame is needed because the display picks up the text while
 * the world runs.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/Trucks/VisorDigital.h"

namespace {

struct ReadoutCase {
    // The label's text, which may be empty or longer than the display.
    const char* text;
    std::string lit;  // per place, the lit segments a..g as letters
};

// Makes a failing case print its label text instead of the raw bytes of the struct.
void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << "label " << c.text; }

class Readout : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readout, ShowsTheLabelRightAlignedInSevenSegments) {
    engine::World world;
    engine::GameObject& display = world.createObject("KMHDigital");
    display.addComponent<engine::Label>().text = GetParam().text;
    auto& visor = display.addComponent<game::VisorDigital>();
    // Places are added from left to right, so the last one holds the units.
    for (int place = 0; place < 3; ++place) {
        auto& segments = visor.digitos.emplace_back();
        for (auto& segment : segments) segment = &world.createObject("Segmento", &display.transform());
    }
    world.frame(1.f / 60.f);
    std::string lit;
    for (std::size_t place = 0; place < visor.digitos.size(); ++place) {
        // The bar goes between places even when they are dark, so "7" gives "||abc".
        if (place > 0) lit += '|';
        for (std::size_t s = 0; s < 7; ++s)
            if (visor.digitos[place][s]->activeSelf()) lit += static_cast<char>('a' + s);
    }
    EXPECT_EQ(lit, GetParam().lit);
}

INSTANTIATE_TEST_SUITE_P(Dashboard, Readout, ::testing::Values(
    ReadoutCase{"0", "||abcdef"},
    ReadoutCase{"45", "|bcfg|acdfg"},
    ReadoutCase{"128", "bc|abdeg|abcdefg"},
    ReadoutCase{"7", "||abc"},
    ReadoutCase{"", "||"},
    ReadoutCase{"1234", "abdeg|abcdg|bcfg"}));  // more digits than places: the last ones

}  // namespace
