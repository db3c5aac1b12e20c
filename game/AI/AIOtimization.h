#pragma once
// A zone volume: what lies in it (its waypoints and spawn points) is on only while the
// player's truck is inside, so far parts of a region sleep.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class AIOtimization : public engine::Component, public engine::TriggerListener {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void set(bool active);
};

}  // namespace game
