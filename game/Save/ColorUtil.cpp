/*
 * Turns colours into "r,g,b" text on a 0 to 255 scale and back. Alpha is not written and reads
 * back as 1, and text that doesn't parse gives white.
 */
#include "game/Save/ColorUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace game {
namespace {

std::string channelText(float channel) {
    // The product is taken in float, as the game always did; nearbyint rounds half to even.
    double rounded = std::nearbyint(static_cast<double>(channel * 255.0f));
    // clamp would let NaN through, and converting it to int is undefined.
    if (std::isnan(rounded)) rounded = 0;
    // Bounded to int, not to 255: a channel of 2 is written as 510, which channelValue reads back
    // as 1.
    rounded = std::clamp(rounded, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return std::to_string(static_cast<int>(rounded));
}

std::string_view trim(std::string_view s) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    std::size_t first = s.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

std::optional<float> channelValue(std::string_view piece) {
    piece = trim(piece);
    // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and is refused.
    if (piece.size() > 1 && piece[0] == '+' && piece[1] != '-') piece.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be a number, so "12x" fails; isfinite is needed because from_chars
    // accepts "inf" and "nan".
    if (ec != std::errc() || end != piece.data() + piece.size() || !std::isfinite(value)) return std::nullopt;
    return std::clamp(value / 255.0f, 0.0f, 1.0f);
}

}  // namespace

std::string ColorUtil::ColorToString(const engine::Color& color) {
    return channelText(color.r) + "," + channelText(color.g) + "," + channelText(color.b);
}

engine::Color ColorUtil::StringToColor(std::string_view colorString) {
    float channels[3];
    for (float& channel : channels) {
        std::size_t comma = colorString.find(',');
        std::optional<float> value = channelValue(colorString.substr(0, comma));
        if (!value) return engine::Color::white();
        channel = *value;
        // After the last comma the rest is empty, so "255,0" fails on its third channel and gives
        // white; text after a third comma is ignored.
        colorString = comma == std::string_view::npos ? std::string_view() : colorString.substr(comma + 1);
    }
    return {channels[0], channels[1], channels[2], 1.0f};
}

}  // namespace game
