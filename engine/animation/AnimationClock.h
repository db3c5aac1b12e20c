#pragma once
#include "engine/core/Time.h"

namespace engine {

// Scaled animations stop with the game's time scale; unscaled ones (a pause menu's
// panels) run on while it is 0.
enum class TimeMode { Scaled, Unscaled };

inline float frameDelta(const Time& time, TimeMode mode) {
    return mode == TimeMode::Scaled ? time.deltaTime() : time.unscaledDeltaTime();
}

}  // namespace engine
