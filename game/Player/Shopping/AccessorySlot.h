#pragma once
// The authored records of a character's accessories: slots of accessories, each
// accessory an object on the model.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Trucks/SO/FormaLiberar.h"

namespace game {

class AccessoryAux;

struct Accessory {
    std::string nome;                                    // may be empty
    int preco = 0;                                       // game money; 0 free
    FormaLiberar formaLiberar = FormaLiberar::DinheiroJogo;
    engine::Ref<AccessoryAux> accessory;                 // its object on the model
};

struct AccessorySlot {
    std::string nome;
    int idSave = 0;            // its index in the saved record, 0..7
    bool alwaysOne = false;    // never empty: its default is worn when nothing is
    int defaultIndex = -1;     // given free and worn on a new record; -1 none
    int IdGlobal = -1;         // exclusivity group shared with other slots; -1 none
    std::vector<Accessory> accessories;  // at most 16, each with at most 16 variants
};

}  // namespace game
