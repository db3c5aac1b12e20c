#pragma once
#include <cstdint>

namespace game {

// Kind of truck body; the value indexes the freight board's per-type cargo lists and icons.
enum class TruckType : std::int32_t {
    Baus = 0,         // box van
    Cacambas = 1,     // tipper
    Tanque = 2,       // tanker
    Carrocerias = 3,  // open body
    Carretas = 4,     // tractor unit that hauls separate trailers
    Outros = 5,       // other
};

}  // namespace game
