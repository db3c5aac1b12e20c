#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Shows the HUD's uncouple button exactly while the current truck has a trailer coupled.
class BotaoDesengatar : public engine::Component {
public:
    engine::Ref<engine::GameObject> botao;  // the button, named after DetachTrailer

    void update() override;
};

}  // namespace game
