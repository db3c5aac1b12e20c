#pragma once
// A region's traffic: the car templates with their spawn weights, and the limits every
// spawn point under it obeys. Each template owns the open interval of a weighted draw
// (its `minChance` to its `chanceInstantiate` once started), so a draw picks at most one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace game {

struct Vehicles {
    const engine::ObjectTemplate* vehiclePrefab = nullptr;  // a car with an AIVehicle
    float chanceInstantiate = 1.f;  // authored: the weight; started: its interval's upper end
    float minChance = 0.f;          // started: its interval's lower end
};

class AIController : public engine::Component {
public:
    std::vector<Vehicles> vehiclesToInstantiate;  // at least one
    int minDistanceToInstantiate = 80;  // m from the player
    int distanceToDestroy = 300;        // m, given to every car; spawning needs the player nearer than this + 20
    int timeToIntantiate = 6;           // s between attempts of each spawn point
    int timeToCheck = 2;                // s between traffic counts
    bool canInstantiate = false;
    int maxVehicles = 20;
    float maxRandon = 0.f;
    engine::Ref<engine::GameObject> player;

    // The entry whose interval holds `r` strictly inside it, or -1.
    int Escolher(float r) const;
    // A spawn point made a car: counted at once, so many points spawning between two
    // counts still stop at the limit.
    void Spawned();
    engine::Routine CheckVehicles();

    void start() override;
    void onEnable() override;

private:
    int count_ = 0;
};

}  // namespace game
