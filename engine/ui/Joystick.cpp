/*
 * Turns pointer positions into a stick value in the element's own frame and moves the handle to
 * match, with press and drag sharing one path and release, disabling or a new handle resetting
 * both.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::setHandle(RectTransform* handle) {
    handle_ = handle;
    show(Vec2(0.f), Vec2(0.f));
}

void Joystick::onDisable() { show(Vec2(0.f), Vec2(0.f)); }
void Joystick::onPointerDown(const PointerEvent& event) { follow(event.position); }
void Joystick::onDrag(const PointerEvent& event) { follow(event.position); }
void Joystick::onPointerUp(const PointerEvent&) { show(Vec2(0.f), Vec2(0.f)); }

void Joystick::follow(Vec2 screen) {
    const auto placement = place(gameObject());
    Vec2 local;
    // Without a usable placement the last value stays.
    if (!placement || !placement->localPoint(screen, local)) return;
    const Vec2 half = placement->rect.size * 0.5f;
    if (half.x <= 0.f || half.y <= 0.f) return;
    // Each axis is divided by its own half size: on a 200x100 element an offset of (50, 50) gives
    // (0.5, 1), clamped to about (0.45, 0.89).
    Vec2 value = (local - placement->rect.center()) / half;
    if (glm::length(value) > 1.f) value = glm::normalize(value);
    show(value, half);
}

void Joystick::show(Vec2 value, Vec2 halfSize) {
    value_ = value;
    if (RectTransform* handle = handle_.get()) handle->anchoredPosition = value * halfSize * handleRange;
}

}  // namespace engine
