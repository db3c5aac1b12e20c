#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CaminhaoMove;

// The arrow-button steering: each button sets a fixed steering demand when pressed and
// the demand to hold when lifted (both authored in its bindings). The demand is written
// as it stands, unless the player turned on the ramp (the game store's "rampaSetas" = 1)
// or the keys are steering: then the steering input moves toward it at `Rampa`'s rate.
class Setas : public engine::Component {
public:
    engine::Ref<CaminhaoMove> Caminhao;  // the current truck, taken at start
    bool rampa = false;                  // from "rampaSetas" at start

    // Steering input per second toward the demand at a shown `kmh`: quick at a crawl,
    // gentle on the highway; back toward the centre twice as quick.
    static float Rampa(float kmh, bool toCentre);

    void ComandosX(float X);
    // The keys hold the arrows this frame: their demand ramps, whatever the setting.
    void PorTeclas() { teclas_ = teclasAgora_ = true; }

    void start() override;
    void update() override;

private:
    float alvo_ = 0.f;          // the demand the ramp moves toward
    bool teclas_ = false;       // the keys steered, until the input is back at the centre
    bool teclasAgora_ = false;  // a key held since the last update
};

}  // namespace game
