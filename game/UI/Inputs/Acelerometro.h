#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CaminhaoMove;

// Steering by tilting the device: full lock at half a g along its x axis.
class Acelerometro : public engine::Component {
public:
    engine::Ref<CaminhaoMove> Caminhao;  // the current truck, taken at start

    void start() override;
    void fixedUpdate() override;
};

}  // namespace game
