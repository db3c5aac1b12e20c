#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

namespace game {

// One wheel of a trailer: the collider that carries it and the model drawn there.
struct TrailerWheel {
    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::GameObject> wheelModel;

    // N·m.
    void Torque(float torque) const;
    void Brake(float torque) const;
};

}  // namespace game
