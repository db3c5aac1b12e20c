#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"

namespace game {

// A model's axle controllers, for the wheel and suspension panels. Position i holds the
// controller whose IndexPar is i.
class ParesAux : public engine::Component {
public:
    std::vector<engine::Ref<ControleDeAltura>> pares;
};

}  // namespace game
