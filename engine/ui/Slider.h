#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class RectTransform;

// A value in a range, set by pressing or dragging along the slider. Its fill grows from
// the start to the value and its handle sits at the value. Press and lift reach the
// other handlers on its object too (a pedal that springs back listens to them).
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Direction direction = Direction::LeftToRight;
    Signal<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Both keep the value inside the new range, raising the event if it moves.
    void setRange(float min, float max);
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); raises `onValueChanged`
    // when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a fraction of the way from min to max.
    float normalizedValue() const;

    void setFill(RectTransform* fill);
    void setHandle(RectTransform* handle);

    void awake() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    float constrain(float value) const;
    bool store(float value);  // true when it changed
    void follow(Vec2 screen);
    void showValue();

    float min_ = 0.f, max_ = 1.f, value_ = 0.f;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine
