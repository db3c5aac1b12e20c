#pragma once
#include <functional>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace engine {

// Runs tweens on its object's frames, each from the moment it was played. They pause
// with the object and are dropped when it is deactivated, leaving values where they are.
class Tweener : public Component {
public:
    // Starts `tween` now; it shows its first value at once if it has no delay. `done`
    // runs once, the frame it reaches its end.
    void play(Tween tween, TimeMode mode = TimeMode::Scaled, std::function<void()> done = {});
    // Leaves every value where it is; no `done` runs.
    void stopAll();
    bool isPlaying() const { return !running_.empty(); }

    void update() override;
    void onDisable() override { stopAll(); }

private:
    struct Running {
        Tween tween;
        TimeMode mode;
        std::function<void()> done;
        float elapsed = 0.f;
        std::uint64_t startFrame;
    };
    std::vector<Running> running_;
};

}  // namespace engine
