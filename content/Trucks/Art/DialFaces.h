#pragma once
// The dashboard's dial faces, painted in code: marks, numbers and a red zone, white on
// black so they read from the driver's seat. Each dial's scale matches how far its
// needle turns: `sweepStart` is where the needle rests, in degrees clockwise from
// twelve o'clock as the driver sees it.
#include <memory>

#include "engine/render/Texture.h"

namespace content {

enum class Dial { Rpm, Kmh, Fuel };

struct DialScale {
    float sweepStart;  // degrees clockwise from the top, at the needle's rest
    float degreesPerUnit;
};
DialScale dialScale(Dial dial);
std::shared_ptr<engine::Texture> makeDialFace(Dial dial);

}  // namespace content
