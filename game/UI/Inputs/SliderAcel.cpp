/*
 * Copies the slider's value to Output and, while the slider is not held, eases it back toward
 * zero.
 */
#include "game/UI/Inputs/SliderAcel.h"

#include "engine/core/World.h"

namespace game {

void SliderAcel::Acelerar() {
    if (acelerador) Output = acelerador->value();
}

void SliderAcel::Acelerando(bool value) { acelerando = value; }

void SliderAcel::update() {
    if (acelerando || !acelerador) return;
    const float v = acelerador->value();
    // At 0.02 s a frame, 16% goes each time: 1 becomes 0.84.
    acelerador->setValue(v + (0.f - v) * (world().time().deltaTime() * 8.f));
}

}  // namespace game
