#pragma once
// The sky cameras clearing with ClearMode::Sky draw behind the scene, and the haze that
// blends far surfaces into it. Colours are linear light, as the renderer lights in.
#include "engine/math/Color.h"

namespace engine {

struct Sky {
    Color zenith{0.16f, 0.34f, 0.78f, 1.f};
    Color horizon{0.62f, 0.74f, 0.90f, 1.f};
    // Skylight a face pointing down still gets, as a share of the ambient light: the
    // ground bounces some back, warmer.
    Color groundBounce{0.55f, 0.50f, 0.42f, 1.f};
    float sunDiscDegrees = 1.2f;  // the disc's angular radius
    float cloudCover = 0.45f;     // 0 clear, 1 overcast
    // Metres at which the haze hides a surface completely; a camera's far plane, when
    // nearer, takes its place so nothing ends in a hard edge.
    float visibility = 900.f;
};

}  // namespace engine
