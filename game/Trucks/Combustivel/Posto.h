#pragma once
// A filling station's trigger volume: opens its station when the player's truck drives
// in and closes it when the truck has left. The truck meets the volume with several
// colliders, so the station opens with the first of them in and closes with the last out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class CentralPostos;

class Posto : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<CentralPostos> centralPostos;  // on this object or the nearest ancestor, found at start

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    CentralPostos* central();

    // The truck's colliders in the volume; only compared, since one switched off leaves
    // with its body already gone.
    std::vector<const engine::Collider*> inside_;
};

}  // namespace game
