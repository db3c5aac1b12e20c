#pragma once
#include <string>
#include <vector>

#include "game/Fretes/NomePossivel.h"

namespace game {

// The cargo list of one truck type. `Nome` only labels the list for its authors.
struct NomesPossiveis {
    std::string Nome;
    std::vector<NomePossivel> possibilidades;
};

}  // namespace game
