#pragma once
#include <string>

namespace game {

// One cargo a truck type may haul, and the trailer template that carries it.
struct NomePossivel {
    std::string nome;
    int idCarga = 0;
};

}  // namespace game
