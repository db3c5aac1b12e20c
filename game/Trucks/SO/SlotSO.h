#pragma once
#include <vector>

#include "game/Trucks/SO/Parte.h"

namespace game {

// A part list shared by several slots or trucks.
struct SlotSO {
    std::vector<Parte> partes;
};

}  // namespace game
