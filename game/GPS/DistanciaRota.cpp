/*
 * Shows the panel while guidance is on and refreshes its text every frame.
 */
#include "game/GPS/DistanciaRota.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "game/GPS/GPS.h"

namespace game {

std::string DistanciaRota::Formatar(float metros) {
    // From 995 m on, rounding to tens would read "1000 m", so kilometres take over: 995 gives 10
    // tenths, "1,0 km".
    if (metros < 995.f) return std::to_string(static_cast<int>(std::lround(metros / 10.f)) * 10) + " m";
    const long decimos = std::lround(metros / 100.f);
    return std::to_string(decimos / 10) + "," + std::to_string(decimos % 10) + " km";
}

void DistanciaRota::update() {
    const bool on = gps && gps->gpsAtivado;
    if (painel && painel->activeSelf() != on) painel->setActive(on);
    if (on && texto) texto->text = Formatar(gps->distanciaRestante());
}

}  // namespace game
