#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Cor;

// A preset swatch: pressing it picks the colour of its own image.
class BotaoCor : public engine::Component {
public:
    engine::Ref<Cor> cor;

    void Clicou();
};

}  // namespace game
