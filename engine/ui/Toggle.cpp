/*
 * Flips on a click while interactable, and keeps the checkmark graphic enabled exactly as the
 * stored state says.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // State and checkmark are updated first, so listeners that read the toggle see the new value.
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::setCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    showCheckmark();
}

void Toggle::awake() { showCheckmark(); }

void Toggle::onPointerClick(const PointerEvent&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::showCheckmark() {
    if (Graphic* mark = checkmark_.get()) mark->setEnabled(isOn_);
}

}  // namespace engine
