#pragma once
#include <cstdint>

namespace engine {

// What the clock hands the frame at its start.
struct FrameClock {
    int fixedSteps = 0;             // fixed steps due in this frame
    float deltaTime = 0.f;          // scaled frame time, seconds
    float fixedStepFraction = 0.f;  // how far scaled time is past the last step, in steps
};

// Frame and fixed-step clocks. Scaled time advances by the frame time times
// `timeScale`; at time scale 0 it stops and so do fixed steps. Inside a fixed step
// deltaTime() is the fixed step.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;  // a long hitch is not simulated whole

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    // How far scaled time is past the last fixed step, in steps (0..1): for
    // interpolating rendered poses between physics steps.
    float fixedStepFraction() const { return clock_.fixedStepFraction; }

private:
    friend class World;
    // Starts a frame of `realDelta` seconds.
    FrameClock beginFrame(float realDelta);
    void beginFixedStep();
    void endFixedStep();

    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    float fixedDeltaTime_ = kFixedStep;
    float timeScale_ = 1.f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    FrameClock clock_;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
