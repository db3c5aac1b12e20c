#pragma once
// Rich text as labels show it: `<color=NAME>` or `<color=#RRGGBB>` / `<color=#RRGGBBAA>`
// up to the matching `</color>` (or the end) draws in that colour; tags nest. Anything
// else that looks like a tag, a stray `</color>` included, shows as the text it is.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Runs of one colour, in order; text outside any tag has `base`.
std::vector<TextRun> parseRichText(std::string_view text, Color base);

}  // namespace engine
