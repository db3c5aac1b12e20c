/*
 * Sets the common anchor layouts and looks up the pivot's screen position through the layout code.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Layout.h"

namespace engine {

// Leaves the pivot as it is, so `position` places whichever point that names.
void RectTransform::pin(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::stretch(float margin) {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    pivot = Vec2(0.5f);
    anchoredPosition = Vec2(0.f);
    // A margin of 10 takes 20 off each axis, split evenly by the centred pivot.
    sizeDelta = Vec2(-2.f * margin);
}

Vec2 RectTransform::screenPosition() const {
    const auto placement = place(gameObject());
    // Zero when the object is under no canvas.
    return placement ? placement->screenPivot() : Vec2(0.f);
}

}  // namespace engine
