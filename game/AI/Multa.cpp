/*
 * Turns the truck's crossing of a red light into one charge on the money display.
 */
#include "game/AI/Multa.h"

#include "game/AI/TrafficLights.h"
#include "game/AI/Vista.h"
#include "game/UI/ShowInfo.h"

namespace game {

void Multa::onTriggerEnter(engine::Collider& other) {
    auto* group = gameObject().getComponentInParent<TrafficLights>();
    if (!group || !ehJogador(other) || !group->canPay || group->currentTrafficGreen == indice) return;
    // Closed before paying, so another of the truck's colliders entering later pays nothing.
    group->canPay = false;
    if (ShowInfo* info = ShowInfo::instance.get()) info->UpdatePrice(-kValor, kAviso);
}

}  // namespace game
