#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

// The layout rectangle of an interface element, set against its parent's rectangle.
// The anchors are fractions of the parent (0,0 bottom-left, 1,1 top-right): equal
// anchors pin the element to a point with a size of `sizeDelta`; apart, they stretch it
// with the parent and `sizeDelta` is added to the stretched size. The pivot, a fraction
// of the element itself, lands `anchoredPosition` away from the anchors' reference point
// and is what the object's rotation and scale turn around. Units are reference pixels.
// An object under a canvas without one fills its parent's rectangle.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f};

    // Pinned at one anchor point with a fixed size.
    void pin(Vec2 anchor, Vec2 position, Vec2 size);
    // Stretched over the parent, inset by `margin` on every side.
    void stretch(float margin = 0.f);

    // The pivot's position on the screen in pixels (also for an element that is hidden).
    Vec2 screenPosition() const;
};

}  // namespace engine
