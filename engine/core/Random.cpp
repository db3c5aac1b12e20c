/*
 * Maps raw 64-bit draws onto integer and float ranges.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    // For range(-2, 3) the span is 5, so a draw of 13 gives -2 + 3 = 1.
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
    // The top 53 bits fit a double exactly, and dividing by 2^53 - 1 lets unit reach 1.
    const double unit = static_cast<double>(engine_() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace engine
