/*
 * Turns finger positions into a value and the value into the anchors of fill and handle. Changes
 * pass through store, which constrains the value and redraws; setValue adds the event on top.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Storing the old value again brings it inside the new range.
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

float Slider::constrain(float value) const {
    // std::clamp needs its bounds in order, while min_ may lie above max_.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(value) : value;
}

bool Slider::store(float value) {
    const float next = constrain(value);
    const bool changed = next != value_;
    value_ = next;
    // Runs even for an unchanged value, whose fraction may have moved: 5 is at 0.5 in 0 to 10 but
    // at 0.25 in 0 to 20.
    showValue();
    return changed;
}

void Slider::setValue(float value) {
    if (store(value)) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) { store(value); }

float Slider::normalizedValue() const { return max_ == min_ ? 0.f : (value_ - min_) / (max_ - min_); }

void Slider::setFill(RectTransform* fill) {
    fill_ = fill;
    showValue();
}

void Slider::setHandle(RectTransform* handle) {
    handle_ = handle;
    showValue();
}

void Slider::awake() { showValue(); }

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (isInteractable()) follow(event.position);
}

void Slider::onDrag(const PointerEvent& event) {
    if (isInteractable()) follow(event.position);
}

void Slider::follow(Vec2 screen) {
    const auto placement = place(gameObject());
    Vec2 local;
    if (!placement || !placement->localPoint(screen, local)) return;
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const Rect& r = placement->rect;
    // Without length along the axis, the division below has no meaning.
    if (r.size[axis] <= 0.f) return;
    // Dragging past either end holds the value at that end.
    const float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.f, 1.f);
    setValue(min_ + t * (max_ - min_));
}

void Slider::showValue() {
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const float t = normalizedValue();
    if (RectTransform* fill = fill_.get()) {
        fill->anchorMin = Vec2(0.f);
        fill->anchorMax = Vec2(1.f);
        fill->anchorMax[axis] = t;
    }
    if (RectTransform* handle = handle_.get()) handle->anchorMin[axis] = handle->anchorMax[axis] = t;
}

}  // namespace engine
