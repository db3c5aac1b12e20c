/*
 * Fills the two arrays whose default is not zero; a braced value would set only the first element.
 */
#include "game/Save/PartsData.h"

namespace game {

PartsData::PartsData() {
    parteOn.fill(-1);
    Suspensao.fill(1.0f);
}

}  // namespace game
