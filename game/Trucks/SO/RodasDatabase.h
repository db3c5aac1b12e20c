#pragma once
#include <vector>

#include "game/Trucks/SO/Roda.h"

namespace game {

// The wheel models of one truck; indexes match the truck record's RodasF / RodasT
// and RodaFOn / RodaTOn (at most 16 per list).
struct RodasDatabase {
    std::vector<Roda> RodasFrente;  // front wheels
    std::vector<Roda> RodasTras;    // rear wheels
};

}  // namespace game
