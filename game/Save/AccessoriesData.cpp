/*
 * A new record wears nothing: -1, because 0 is a real item.
 */
#include "game/Save/AccessoriesData.h"

namespace game {

AccessoriesData::AccessoriesData() { accessoryOn.fill(-1); }

}  // namespace game
