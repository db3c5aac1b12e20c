#pragma once
#include <cstdint>

namespace game {

// The local axis all three dashboard needles of a truck turn about.
enum class NeedleRotateAround : std::int32_t { XAxis = 0, YAxis = 1, ZAxis = 2 };

}  // namespace game
