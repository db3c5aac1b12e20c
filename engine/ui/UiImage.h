#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// How much of an image shows: all of it, a part growing from the left edge, or a
// sector growing clockwise from twelve o'clock (gauges and timers).
enum class FillMethod { None, Horizontal, Radial };

// A picture (or a plain colour without one) over the element's rectangle.
class UiImage : public Graphic {
public:
    std::shared_ptr<const Texture> sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.f;  // 0..1 of the fill
    // Reference pixels of each edge drawn from the picture's outer quarter unstretched
    // (rounded corners stay round on any size); 0 stretches the whole picture.
    float sliceBorder = 0.f;
    // Crops the picture's sides, or its top and bottom, so it fills the rectangle
    // without stretching.
    bool keepAspect = false;

    void paint(UiPainter& painter, const Placement& placement) override;
};

}  // namespace engine
