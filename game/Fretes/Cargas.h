#pragma once
#include <string>

namespace game {

// One job offered at a depot. Destination and base pay are authored with the depot; the
// rest is drawn by the board and named by the depot.
struct Cargas {
    int idDestino = 1;        // destination depot id, 1-based
    int lucro = 0;            // base pay factor
    std::string nomeCarga;    // cargo name shown in the row
    std::string nomeCidade;   // destination city shown in the row
    int lucroReal = 0;        // pay offered, whole currency units
    int idCarga = 0;          // index of the trailer template that carries it
};

}  // namespace game
