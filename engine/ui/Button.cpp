/*
 * Passes a click on to the listeners of `onClick`, but only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) onClick.invoke();
}

}  // namespace engine
