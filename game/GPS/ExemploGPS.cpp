/*
 * Asks the GPS once, after a delay, for a route between two set objects.
 */
#include "game/GPS/ExemploGPS.h"

#include "game/GPS/GPS.h"

namespace game {

void ExemploGPS::start() { invoke("LoadGPS", kEspera, [this] { LoadGPS(); }); }

void ExemploGPS::LoadGPS() {
    if (gps && origem && destino) gps->LigarGPS(*origem, *destino);
}

}  // namespace game
