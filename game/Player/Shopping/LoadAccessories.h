#pragma once
// On a character model: loads the character's accessories record ("ADB<ID>.max",
// created with the slots' defaults when there is none), gives and puts on defaults added
// since, and shows what is worn. A record naming a slot or an accessory the character
// lacks is logged and that entry skipped.
#include <vector>

#include "engine/core/Component.h"
#include "game/Player/Shopping/AccessorySlot.h"
#include "game/Save/AccessoriesData.h"

namespace game {

class LoadAccessories : public engine::Component {
public:
    int ID = 0;  // the character's number, which names its record
    AccessoriesData accessoriesData;
    std::vector<AccessorySlot> slots;  // at most 8

    void awake() override;
    void Load();
    AccessoriesData& GetData() { return accessoriesData; }

    // The accessory of slot position `slot` at `index`, when the character has it.
    AccessoryAux* accessoryAt(int slot, int index) const;
    // Shows `aux` as the wearer of slot position `slot`, in variant `variant`.
    void show(AccessoryAux& aux, int slot, int variant) const;
};

}  // namespace game
