/*
 * Turns the templates' weights into intervals of one draw and keeps the flag that lets spawn
 * points create cars, corrected by a periodic count of the objects tagged "AI".
 */
#include "game/AI/AIController.h"

#include "engine/core/World.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

void AIController::start() {
    float total = 0.f;
    for (Vehicles& entry : vehiclesToInstantiate) {
        // Running sums: weights 1, 2 and 1 become (0, 1), (1, 3) and (3, 4), with maxRandon 4. The
        // weights are overwritten, so this must run only once.
        entry.minChance = total;
        entry.chanceInstantiate += total;
        total = entry.chanceInstantiate;
    }
    maxRandon = total;
}

void AIController::onEnable() {
    // Also on every return of the region's traffic, so the count runs again after "AI" is switched back on.
    startRoutine(CheckVehicles());
}

int AIController::Escolher(float r) const {
    // A draw exactly on a boundary, such as 0 or 1 in that example, belongs to no entry and gives
    // -1.
    for (std::size_t i = 0; i < vehiclesToInstantiate.size(); ++i)
        if (vehiclesToInstantiate[i].minChance < r && r < vehiclesToInstantiate[i].chanceInstantiate)
            return static_cast<int>(i);
    return -1;
}

void AIController::Spawned() {
    ++count_;
    canInstantiate = count_ < maxVehicles;
}

engine::Routine AIController::CheckVehicles() {
    for (;;) {
        co_await engine::seconds(timeToCheck);
        if (!player) {
            const GameManager* manager = GameManager::instance.get();
            if (manager && manager->currentCaminhaoMove) player = &manager->currentCaminhaoMove->gameObject();
            else player = world().findWithTag("Player");
        }
        // Replaces the running count, so destroyed cars make room again.
        count_ = static_cast<int>(world().findGameObjectsWithTag("AI").size());
        canInstantiate = count_ < maxVehicles;
    }
}

}  // namespace game
