#pragma once

namespace engine {

// How a tween's progress bends over its time: quadratic in, out or both.
enum class Easing { Linear, In, Out, InOut };

// `t` in [0, 1] (clamped) bent by `easing`; 0 stays 0 and 1 stays 1.
float ease(Easing easing, float t);

}  // namespace engine
