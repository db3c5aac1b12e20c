#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/Trucks/SO/Parte.h"
#include "game/Trucks/SO/SlotSO.h"

namespace game {

// One part slot of a truck. Its part list is slotUni's when that is set, else partes;
// a slot with neither is not offered in the parts shop.
struct Slot {
    std::string nome;                // slot name shown in the parts shop
    bool sempreUm = false;           // always holds exactly one part: inicial, owned and fitted from the start
    std::int32_t inicial = 0;        // index of the initial part in the slot's part list
    std::int32_t indexPivot = -1;    // attachment point in the truck model's list; negative = the model's root
    bool CamTraseira = false;        // opening the slot turns the showroom camera to the rear
    bool CamInterna = false;         // opening the slot switches to the cab camera
    const SlotSO* slotUni = nullptr;  // shared part list, replacing partes when set
    std::vector<Parte> partes;
};

}  // namespace game
