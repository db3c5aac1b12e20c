/*
 * Counts the presses a widget has taken and recolours its graphic whenever that count or its
 * interactable state changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    // Fingers still down are forgotten, so enabling it again does not show it pressed.
    if (!interactable) pressCount_ = 0;
    refreshTint();
}

bool Selectable::isInteractable() const { return interactable_ && isActiveAndEnabled(); }

Graphic* Selectable::targetGraphic() const {
    if (Graphic* set = target_.get()) return set;
    return getComponent<Graphic>();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    // The old graphic goes back to white; otherwise it would keep its last tint.
    if (Graphic* old = targetGraphic()) old->tint_ = Color::white();
    target_ = graphic;
    refreshTint();
}

void Selectable::onEnable() { refreshTint(); }

// A hidden widget is no longer held: the finger's lift will not reach it.
void Selectable::onDisable() {
    pressCount_ = 0;
    refreshTint();
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    ++pressCount_;
    refreshTint();
}

void Selectable::onPointerUp(const PointerEvent&) {
    // A lift may follow a press that was ignored or cleared, so the count stops at zero.
    if (pressCount_ > 0) --pressCount_;
    refreshTint();
}

void Selectable::refreshTint() {
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    graphic->tint_ = !interactable_ ? disabledColor : isPressed() ? pressedColor : normalColor;
}

}  // namespace engine
