#pragma once
// Working an interface with a game controller: a focus on one widget, moved by the
// d-pad or the left stick to the nearest widget that way (held, it repeats), the
// focused widget pressed by A with a finger of its own, so it acts exactly as a tap. A
// on a slider takes hold of it instead: left and right then change its value, until A
// again, B, up or down lets go. A focus covered or gone moves to the first widget in
// play, in reading order. Only widgets a finger could reach
// are in play: shown, interactable and topmost at their centre, and none under
// PadControls. While a finger could reach a widget under PadControls, the game works
// the controller itself and there is no focus.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

class GameObject;
class Input;
class Selectable;
class UiSystem;

class PadFocus {
public:
    // The finger A presses with; far above the window's.
    static constexpr int kFinger = 900;
    static constexpr float kRepeatDelay = 0.4f;   // seconds a direction is held before it repeats
    static constexpr float kRepeatPeriod = 0.15f;  // seconds between repeats after that
    static constexpr float kStickThreshold = 0.5f;  // of the stick's travel that counts as a direction

    PadFocus(UiSystem& ui, Input& input) : ui_(ui), input_(input) {}

    void update(float unscaledDeltaTime);
    // The controller moves the focus this frame (it is the interface's, not the game's).
    bool navigating() const { return navigating_; }
    Selectable* focused() const { return focus_.get(); }
    // Left and right change the focused slider.
    bool adjusting() const { return adjusting_; }

private:
    struct Candidate {
        Selectable* widget;
        Vec2 centre;
    };
    // The widgets in play, in drawing order; `driving` is set when a finger could reach
    // one under PadControls.
    std::vector<Candidate> candidates(bool& driving) const;
    Vec2 direction() const;
    void move(const std::vector<Candidate>& in, Vec2 direction);
    void letGo();

    UiSystem& ui_;
    Input& input_;
    Ref<Selectable> focus_;
    bool navigating_ = false;
    bool hadFocus_ = false;  // in the last frame
    bool adjusting_ = false;
    bool fingerDown_ = false;
    Vec2 fingerAt_{0.f};
    Vec2 heldDirection_{0.f};
    float repeatIn_ = 0.f;
};

}  // namespace engine
