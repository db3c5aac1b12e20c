#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

struct Cargas;

// One job row of the freight board: cargo, destination city and pay.
class FreteButton : public engine::Component {
public:
    engine::Ref<engine::Label> nomeCarga;
    engine::Ref<engine::Label> nomeDestino;
    engine::Ref<engine::Label> lucro;

    void Fill(const Cargas& carga);
};

}  // namespace game
