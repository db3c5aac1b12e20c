#pragma once
// A waypoint: a trigger volume on a lane. A car arriving at the waypoint it steers for
// is handed one of the successors at random; at the end of a road the car is removed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class AIWaypoint : public engine::Component, public engine::TriggerListener {
public:
    std::vector<engine::Ref<engine::GameObject>> nextWaypoint;
    bool destroyVehicles = false;

    void onTriggerEnter(engine::Collider& col) override;
};

}  // namespace game
