#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips it. Its checkmark graphic shows only while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises `onValueChanged` when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void setCheckmark(Graphic* checkmark);

    void awake() override;
    void onPointerClick(const PointerEvent& event) override;

private:
    void showCheckmark();

    bool isOn_ = false;
    Ref<Graphic> checkmark_;
};

}  // namespace engine
