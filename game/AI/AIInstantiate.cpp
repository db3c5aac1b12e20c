/*
 * Each spawn point runs a routine that waits, then calls Attempt(), for as long as it stays
 * enabled. Attempt() tests the point's own state and the controller's limits, draws a template and
 * reports the new car back to the controller.
 */
#include "game/AI/AIInstantiate.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "game/AI/AIController.h"
#include "game/AI/AIVehicle.h"
#include "game/AI/SorteTrafego.h"
#include "game/AI/Vista.h"

namespace game {

void AIInstantiate::onEnable() {
    if (!controller) controller = gameObject().getComponentInParent<AIController>(true);
    // A zone switches its points off and on: each return starts the routine again.
    startRoutine(InstantiateVehicle());
}

engine::Routine AIInstantiate::InstantiateVehicle() {
    // A random first wait keeps points enabled together from all trying at the same moment.
    co_await engine::seconds(sorteTrafego(world()).range(0, 10));
    for (;;) {
        co_await engine::seconds(controller ? controller->timeToIntantiate : 5);
        Attempt();
    }
}

engine::GameObject* AIInstantiate::Attempt() {
    AIController* c = controller.get();
    if (!c || currentColliders != 0 || !c->canInstantiate || !c->player) return nullptr;
    const engine::Vec3 here = transform().position();
    const float d = glm::distance(here, c->player->transform().position());
    // Both limits are excluded: with the defaults 80 and 300, the player must be more than 80 and
    // less than 320 away.
    if (d <= static_cast<float>(c->minDistanceToInstantiate) || d >= static_cast<float>(c->distanceToDestroy + 20))
        return nullptr;
    if (emVista(world(), here)) return nullptr;
    const int chosen = c->Escolher(sorteTrafego(world()).range(0.f, c->maxRandon));
    // A draw that falls on an interval's boundary picks nothing; the point tries again after the
    // next wait.
    if (chosen < 0) return nullptr;
    const engine::ObjectTemplate* prefab = c->vehiclesToInstantiate[static_cast<std::size_t>(chosen)].vehiclePrefab;
    if (!prefab) return nullptr;
    engine::GameObject& car = world().instantiate(*prefab, here, transform().rotation(), &c->transform());
    if (auto* vehicle = car.getComponent<AIVehicle>()) {
        vehicle->distanceToDestroy = c->distanceToDestroy;
        vehicle->LookAt = nextWaypoint;
    }
    c->Spawned();
    return &car;
}

void AIInstantiate::onTriggerEnter(engine::Collider&) { ++currentColliders; }

void AIInstantiate::onTriggerExit(engine::Collider&) {
    // Keeps an exit without a counted enter from making the count negative, which would block the
    // point.
    if (currentColliders > 0) --currentColliders;
}

}  // namespace game
