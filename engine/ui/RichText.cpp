/*
 * Splits text with colour tags into runs of one colour. The parser jumps from one '<' to the next,
 * keeping a stack of colours whose top paints the text in between. An opening tag with a colour it
 * can read pushes, a closing tag pops, and whatever else starts with '<' stays in the text as
 * written. Nested tags therefore return to the colour around them, and an unclosed tag lasts to
 * the end.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct Named {
    std::string_view name;
    unsigned rgb;
};

// The usual web colour names.
constexpr Named kNames[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},   {"blue", 0x0000ff},  {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},  {"navy", 0x000080},  {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},   {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},   {"yellow", 0xffff00},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

float channel(unsigned rgb, int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255.f; }

void append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    // Joins text of the same colour to the last run, so a stray '<' does not split it.
    if (!runs.empty() && runs.back().color == color) runs.back().text += text;
    else runs.push_back({std::string(text), color});
}

// A colour named in a tag ("red", "#ff8000"); false for one it does not know.
bool parseTagColor(std::string_view name, Color& color) {
    if (!name.empty() && name.front() == '#') {
        const std::string_view hex = name.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        unsigned value = 0;
        for (char c : hex) {
            const int d = hexDigit(c);
            if (d < 0) return false;
            // Eight digits at most, which fill 32 bits exactly.
            value = value * 16 + static_cast<unsigned>(d);
        }
        // Six digits get full alpha in the low byte: "#ff8000" becomes 0xff8000ff, so red 1, green
        // about 0.5, blue 0 and alpha 1.
        if (hex.size() == 6) value = (value << 8) | 0xff;
        color = {channel(value, 24), channel(value, 16), channel(value, 8), channel(value, 0)};
        return true;
    }
    // Names match in any case, as the table is all lower case.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Named& n : kNames)
        if (n.name == lower) {
            color = {channel(n.rgb, 16), channel(n.rgb, 8), channel(n.rgb, 0), 1.f};
            return true;
        }
    return false;
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, Color base) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::vector<TextRun> runs;
    // The base colour is never popped, so `back()` is always valid.
    std::vector<Color> stack{base};
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        // With no '<' left the length is huge, and substr cuts it to the rest of the text.
        append(runs, text.substr(i, lt - i), stack.back());
        if (lt == std::string_view::npos) break;
        const std::string_view rest = text.substr(lt);
        Color color;
        // With only the base left, a closing tag has nothing to close and is drawn as text.
        if (rest.starts_with(kClose) && stack.size() > 1) {
            stack.pop_back();
            i = lt + kClose.size();
        } else if (const std::size_t gt = rest.find('>');
                   rest.starts_with(kOpen) && gt != std::string_view::npos &&
                   parseTagColor(rest.substr(kOpen.size(), gt - kOpen.size()), color)) {
            stack.push_back(color);
            // `gt` counts from the '<': in "a<color=red>b" they are 10 and 1, so reading goes on
            // at 12, the "b".
            i = lt + gt + 1;
        } else {
            // Only the '<' is consumed here, so a real tag later in the same text is still found.
            append(runs, "<", stack.back());
            i = lt + 1;
        }
    }
    return runs;
}

}  // namespace engine
