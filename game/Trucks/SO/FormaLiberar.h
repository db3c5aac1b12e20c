#pragma once
#include <cstdint>

namespace game {

// How a part or accessory is obtained.
enum class FormaLiberar : std::int32_t {
    DinheiroJogo = 0,  // for game money
    Anuncio = 1,       // also by watching a rewarded advert
};

}  // namespace game
