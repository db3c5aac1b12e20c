#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

// The root of an interface: lays out its children over the whole screen, scaling the
// reference layout so it always fits (the scale is the smaller of the two ratios; the
// other direction gets more room). Canvases draw in ascending `sortOrder`, later-made
// ones over earlier ones of equal order; input goes to the topmost element. A canvas
// inside another is part of it.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920.f, 1080.f};

    int sortOrder = 0;

    // Screen pixels per reference unit for a screen of `screenSize` pixels.
    static float scaleFor(Vec2 screenSize);

    // The screen Input measures touches in.
    Vec2 screenSize() const;
    float scaleFactor() const { return scaleFor(screenSize()); }
    // The canvas's own rectangle in reference units.
    Vec2 size() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
