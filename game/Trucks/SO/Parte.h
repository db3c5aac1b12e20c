#pragma once
#include <cstdint>
#include <string>

#include "game/Trucks/SO/FormaLiberar.h"

namespace engine {
struct ObjectTemplate;
}

namespace game {

// One part on sale.
struct Parte {
    std::string nome;                                // name shown in the parts shop
    std::int32_t preco = 0;                          // price (game money)
    FormaLiberar formaLiberar = FormaLiberar::DinheiroJogo;
    const engine::ObjectTemplate* parte = nullptr;  // created under the slot's attachment point
};

}  // namespace game
