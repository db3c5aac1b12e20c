/*
 * Copies the material's emission state onto the lens every frame.
 */
#include "game/Trucks/Setas/SetaAux.h"

namespace game {

void SetaAux::update() {
    if (!mat || !lens) return;
    lens->setActive(mat->emission());
}

}  // namespace game
