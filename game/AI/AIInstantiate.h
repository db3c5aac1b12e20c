#pragma once
// A spawn point: a trigger volume on a lane. Now and then, while nothing is inside it,
// the traffic is under its limit, the player is neither too near nor too far and the
// point is out of the camera's view, it creates a car of a weighted random template
// heading for `nextWaypoint`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class AIController;

class AIInstantiate : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<AIController> controller;
    engine::Ref<engine::GameObject> nextWaypoint;  // first target of its cars
    int currentColliders = 0;                      // bodies inside its volume

    void onEnable() override;
    engine::Routine InstantiateVehicle();
    // One attempt; the car made, if any.
    engine::GameObject* Attempt();
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
