#pragma once
#include <cstdint>

namespace engine {
struct ObjectTemplate;
}

namespace game {

// One wheel model on sale.
struct Roda {
    const engine::ObjectTemplate* roda = nullptr;  // the wheel model
    std::int32_t preco = 0;                        // price (game money)
};

}  // namespace game
