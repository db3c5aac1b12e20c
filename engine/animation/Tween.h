#pragma once
#include <functional>

#include "engine/animation/Easing.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class GameObject;

// A change of one value over time: after `delay` seconds it moves from its start to
// its end over `duration` seconds, bent by `easing`. Before its delay it leaves the
// value alone; after its end it holds the end value. A tween of an object's transform
// does nothing once that object is gone.
struct Tween {
    float duration = 0.f;  // seconds
    float delay = 0.f;     // seconds
    Easing easing = Easing::Linear;
    std::function<void(float)> apply;  // eased progress 0..1

    float end() const { return delay + duration; }
    // Applies the value `elapsed` seconds after the tween began.
    void sample(float elapsed) const;

    static Tween localPosition(GameObject& target, const Vec3& from, const Vec3& to, float duration,
                               Easing easing = Easing::Linear);
    static Tween localRotation(GameObject& target, const Quat& from, const Quat& to, float duration,
                               Easing easing = Easing::Linear);
    static Tween localScale(GameObject& target, const Vec3& from, const Vec3& to, float duration,
                            Easing easing = Easing::Linear);
    // Colours and alpha reach what they tint through a setter, such as an image's.
    static Tween color(std::function<void(const Color&)> set, const Color& from, const Color& to,
                       float duration, Easing easing = Easing::Linear);
    static Tween alpha(std::function<void(float)> set, float from, float to, float duration,
                       Easing easing = Easing::Linear);
};

}  // namespace engine
