/*
 * Parses tagged strings with white as the base colour and compares the runs that come back, text
 * and colour alike, with those written beside each input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::TextRun;

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
// Green is 128 of 255, not full green. 128 is also hexadecimal 80, the byte behind kOrange's
// #ff8000 and the half-transparent alpha case.
constexpr Color kGreen{0.f, 128.f / 255.f, 0.f, 1.f};
constexpr Color kOrange{1.f, 128.f / 255.f, 0.f, 1.f};

TEST(RichText, ColourTagsParseIntoColouredRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // A closing tag goes back to the colour around it, not to the base: in the nested case c is
    // orange again and d is white.
    const Case cases[] = {
        {"Ligue o Caminhão", {{"Ligue o Caminhão", kWhite}}},
        {"<color=red>Combustivel Baixo!</color>", {{"Combustivel Baixo!", kRed}}},
        {"Saldo: <color=green>+500</color> R$", {{"Saldo: ", kWhite}, {"+500", kGreen}, {" R$", kWhite}}},
        {"<color=#ff8000>a<color=RED>b</color>c</color>d",
         {{"a", kOrange}, {"b", kRed}, {"c", kOrange}, {"d", kWhite}}},
        {"<color=#ff000080>meio</color>", {{"meio", {1.f, 0.f, 0.f, 128.f / 255.f}}}},
        {"<color=red>sem fim", {{"sem fim", kRed}}},
        // Not colour tags: shown as they are.
        {"<b>negrito</b>", {{"<b>negrito</b>", kWhite}}},
        {"<color=rosa>x</color>", {{"<color=rosa>x</color>", kWhite}}},
        {"a < b </color>", {{"a < b </color>", kWhite}}},
        {"<color=#12345>x", {{"<color=#12345>x", kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::parseRichText(c.text, kWhite), c.runs);
    }
}

}  // namespace
