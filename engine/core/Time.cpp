/*
 * Turns each real frame time into scaled time and a count of fixed steps; what is left over waits
 * in the accumulator for the next frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

FrameClock Time::beginFrame(float realDelta) {
    unscaledDeltaTime_ = std::clamp(realDelta, 0.f, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
    fixedAccumulator_ += deltaTime_;
    // A small tolerance keeps float frame times from dropping a step now and then.
    int steps = 0;
    // From an empty accumulator, 0.05 s of scaled time gives two steps and leaves about 0.01, a
    // fraction of 0.5.
    while (fixedAccumulator_ + 1e-7 >= fixedDeltaTime_) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    // The tolerance can leave the remainder slightly below zero.
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_);
    clock_ = {steps, deltaTime_, static_cast<float>(fixedAccumulator_ / fixedDeltaTime_)};
    return clock_;
}

void Time::beginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += fixedDeltaTime_;
    ++fixedStepCount_;
}

void Time::endFixedStep() { inFixedStep_ = false; }

}  // namespace engine
