/*
 * Bends progress along a linear or quadratic curve; clamping first lets Tween::sample pass times
 * beyond a tween's end.
 */
#include "engine/animation/Easing.h"

#include <algorithm>

namespace engine {

float ease(Easing easing, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::In: return t * t;
    case Easing::Out: return t * (2.f - t);
    case Easing::InOut: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    }
    return t;
}

}  // namespace engine
