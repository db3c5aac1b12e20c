#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

// A pedal slider that springs back to zero once the finger lifts. Bind the slider's
// value change to Acelerar() and its press and lift to Acelerando(true / false).
class SliderAcel : public engine::Component {
public:
    engine::Ref<engine::Slider> acelerador;
    bool acelerando = false;  // the slider is held
    float Output = 0.f;       // the slider's last value

    void Acelerar();
    void Acelerando(bool value);

    void update() override;
};

}  // namespace game
