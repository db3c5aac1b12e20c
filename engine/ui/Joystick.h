#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// An on-screen stick: the finger's offset from the element's centre, as a fraction of
// its half size, clamped to the unit circle. It reads zero once the finger lifts or the
// stick is hidden. The handle follows the finger, at most `handleRange` half sizes out.
class Joystick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    float handleRange = 1.f;

    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    Vec2 direction() const { return value_; }

    void setHandle(RectTransform* handle);

    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void follow(Vec2 screen);
    void show(Vec2 value, Vec2 halfSize);

    Vec2 value_{0.f};
    Ref<RectTransform> handle_;
};

}  // namespace engine
