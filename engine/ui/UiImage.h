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

    void paint(UiPainter& painter, const Placement& placement) override;
};

}  // namespace engine
