/*
 * Rewrites the label each frame from the station's running bill, 0 between fills.
 */
#include "game/Trucks/Combustivel/PainelPosto.h"

#include <string>

#include "game/Trucks/Combustivel/CentralPostos.h"

namespace game {

void PainelPosto::update() {
    if (centralPostos && Conta) Conta->text = "Total: " + std::to_string(centralPostos->tempFuelPrice);
}

}  // namespace game
