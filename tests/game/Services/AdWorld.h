#pragma once
// A world with the demo advertising provider in a chosen mode, and the clock to run it.
#include "engine/core/World.h"
#include "engine/platform/DemoAdService.h"

namespace adstest {

inline constexpr float kFrame = 1.f / 60.f;

inline engine::DemoAdService& provider(engine::World& world, engine::DemoAdService::Mode mode) {
    auto& service = world.module<engine::DemoAdService>();
    service.setMode(mode);
    return service;
}

// Frames of 1/60 s until `seconds` more of real time have passed.
inline void run(engine::World& world, double seconds) {
    const double until = world.time().unscaledTime() + seconds - 1e-6;
    while (world.time().unscaledTime() < until) world.frame(kFrame);
}

}  // namespace adstest
