#pragma once
#include <cstdint>

namespace game {

// Wheel position; the wheel shop's current wheel type.
enum class TiposRodas : std::int32_t {
    Frente = 0,  // front
    Tras = 1,    // rear
};

}  // namespace game
