#pragma once
// The fine volume just past one approach's stop line. The truck entering it while that
// approach's light is red and the group's fine window is open closes the window and
// pays `kValor` through the money display: one fine per phase at most.
#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class Multa : public engine::Component, public engine::TriggerListener {
public:
    static constexpr int kValor = 150;
    static constexpr const char* kAviso = "Multa: avançou o sinal vermelho";

    int indice = 0;  // the approach's light in its group

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
