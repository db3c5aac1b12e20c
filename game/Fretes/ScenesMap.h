#pragma once
#include <cstdint>

namespace game {

// The map-region scenes, by their index in the build's scene list.
enum class ScenesMap : std::int32_t { Ciano_1 = 3, Vermelho_2 = 4, Amarela_3 = 5, Verde_4 = 6, Azul_5 = 7 };

}  // namespace game
