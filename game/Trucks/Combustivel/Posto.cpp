/*
 * Turns the many enter and exit events of one truck into a single Abrir and a single Fechar, by
 * keeping the set of its solid colliders now inside. The station is looked up once and remembered,
 * and again on an event if it was not found at start.
 */
#include "game/Trucks/Combustivel/Posto.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Trucks/Combustivel/CentralPostos.h"

namespace game {

namespace {

// The truck's colliders sit on children of its tagged root, which holds the body.
bool isPlayer(const engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) return true;
    const engine::Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject().compareTag("Player");
}

}  // namespace

void Posto::start() { central(); }

CentralPostos* Posto::central() {
    if (!centralPostos) centralPostos = gameObject().getComponentInParent<CentralPostos>(true);
    return centralPostos.get();
}

void Posto::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other) || other.isTrigger()) return;
    // A repeated enter must not add a second entry: one exit would erase just one, and the station
    // would never close.
    if (std::find(inside_.begin(), inside_.end(), &other) != inside_.end()) return;
    inside_.push_back(&other);
    if (inside_.size() == 1)
        if (CentralPostos* station = central()) station->Abrir();
}

void Posto::onTriggerExit(engine::Collider& other) {
    const auto it = std::find(inside_.begin(), inside_.end(), &other);
    // Colliders that were never let in end here; otherwise one leaving an empty volume would call
    // Fechar.
    if (it == inside_.end()) return;
    inside_.erase(it);
    if (inside_.empty())
        if (CentralPostos* station = central()) station->Fechar();
}

}  // namespace game
