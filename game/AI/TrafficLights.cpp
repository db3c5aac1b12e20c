/*
 * Runs a junction's light cycle as an endless routine started on enabling. Each turn switches the
 * lamps and barriers, waits out the grace time, holds the fine window open for the rest of the
 * phase, then moves the index on.
 */
#include "game/AI/TrafficLights.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace game {

void TrafficLight::UpdateState(States nextState) {
    // A value outside the two states leaves lamps and barrier as they were.
    if (nextState != States::green && nextState != States::red) return;
    const bool isGreen = nextState == States::green;
    if (green) green->setActive(isGreen);
    if (red) red->setActive(!isGreen);
    if (collider) collider->setEnabled(!isGreen);
}

void TrafficLights::onEnable() { startRoutine(ChargeStatus()); }

engine::Routine TrafficLights::ChargeStatus() {
    for (;;) {
        Open(currentTrafficGreen);
        co_await engine::seconds(kCarencia);
        canPay = true;
        // The grace time counts as part of the phase: 25 s is 2 s closed and 23 s open. A `time`
        // under 2 s gives no negative wait, so a phase lasts at least 2 s.
        co_await engine::seconds(std::max(0.0, static_cast<double>(time) - kCarencia));
        canPay = false;
        const int last = static_cast<int>(trafficLights.size()) - 1;
        // With four lights, index 3 wraps to 0. An empty list makes `last` -1, which holds the
        // index at 0.
        currentTrafficGreen = currentTrafficGreen >= last ? 0 : currentTrafficGreen + 1;
    }
}

void TrafficLights::Open(int index) {
    for (std::size_t i = 0; i < trafficLights.size(); ++i)
        trafficLights[i].UpdateState(static_cast<int>(i) == index ? States::green : States::red);
}

}  // namespace game
