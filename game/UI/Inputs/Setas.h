#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CaminhaoMove;

// The arrow-button steering: each button sets a fixed steering demand when pressed and
// the demand to hold when lifted (both authored in its bindings).
class Setas : public engine::Component {
public:
    engine::Ref<CaminhaoMove> Caminhao;  // the current truck, taken at start

    void ComandosX(float X);

    void start() override;
};

}  // namespace game
