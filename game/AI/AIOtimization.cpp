/*
 * Switches its listed objects on when the player's collider enters the volume and off when it
 * leaves, skipping empty references.
 */
#include "game/AI/AIOtimization.h"

#include "game/AI/Vista.h"

namespace game {

void AIOtimization::onTriggerEnter(engine::Collider& other) {
    if (ehJogador(other)) set(true);
}

void AIOtimization::onTriggerExit(engine::Collider& other) {
    if (ehJogador(other)) set(false);
}

void AIOtimization::set(bool active) {
    for (auto& object : objects)
        if (object) object->setActive(active);
}

}  // namespace game
