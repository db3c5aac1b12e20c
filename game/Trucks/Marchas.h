#pragma once
#include <cstdint>

namespace game {

// Gear lever position. The HUD writes whole numbers into it, so a value outside the
// three positions can arrive; the drive model leaves the engine alone then.
enum class Marchas : std::int32_t { Frente = 0, Neutro = 1, Tras = 2 };

}  // namespace game
