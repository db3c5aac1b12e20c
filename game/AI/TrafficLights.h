#pragma once
// A junction's lights: one per approach, exactly one green at a time, the green passing
// round every `time` seconds with no amber and no all-red step. A red light lights its
// red lamp and switches on its barrier, which the cars' rays see. Each phase opens the
// fine window (`canPay`) 2 s after its change, until the phase ends or the truck is
// fined at one of the group's fine volumes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

enum class States { green = 0, red = 1 };

struct TrafficLight {
    engine::Ref<engine::Collider> collider;  // barrier for traffic, on while red
    engine::Ref<engine::GameObject> green, red;  // the lamps

    void UpdateState(States nextState);
};

class TrafficLights : public engine::Component {
public:
    // Seconds after a change before crossing on red is fined: the truck already in the
    // junction when its light turns is not at fault.
    static constexpr double kCarencia = 2.0;

    std::vector<TrafficLight> trafficLights;  // in green order
    float time = 25.f;                        // s, one phase
    int currentTrafficGreen = 0;
    bool canPay = false;

    void onEnable() override;
    engine::Routine ChargeStatus();
    void Open(int index);
};

}  // namespace game
