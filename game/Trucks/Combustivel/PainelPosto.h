#pragma once
// The station panel's bill read-out: shows what the fuel taken so far costs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

class CentralPostos;

class PainelPosto : public engine::Component {
public:
    engine::Ref<CentralPostos> centralPostos;
    engine::Ref<engine::Label> Conta;

    void update() override;
};

}  // namespace game
