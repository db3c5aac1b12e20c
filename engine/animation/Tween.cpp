/*
 * Builds tweens as closures over their start and end values. Sampling turns elapsed time into
 * eased progress and hands it to apply, which interpolates and writes the value. No progress is
 * stored here, so a tween can be sampled again from any time.
 */
#include "engine/animation/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"

namespace engine {

void Tween::sample(float elapsed) const {
    if (!apply || elapsed < delay) return;
    // A zero duration goes straight to the end value instead of dividing by zero. With delay 1 and
    // duration 2, elapsed 2 gives 0.5, and elapsed 5 gives 2, which ease clamps to 1.
    const float t = duration > 0.f ? (elapsed - delay) / duration : 1.f;
    apply(ease(easing, t));
}

namespace {

template <class Set>
Tween onObject(GameObject& target, float duration, Easing easing, Set set) {
    // The closure holds a Ref and looks the object up on each call, as the tween may outlive it.
    Ref<GameObject> object(&target);
    return {duration, 0.f, easing, [object, set](float t) {
                if (GameObject* go = object.get()) set(go->transform(), t);
            }};
}

}  // namespace

Tween Tween::localPosition(GameObject& target, const Vec3& from, const Vec3& to, float duration,
                           Easing easing) {
    return onObject(target, duration, easing,
                    [from, to](Transform& t, float p) { t.setLocalPosition(from + (to - from) * p); });
}

Tween Tween::localRotation(GameObject& target, const Quat& from, const Quat& to, float duration,
                           Easing easing) {
    return onObject(target, duration, easing,
                    [from, to](Transform& t, float p) { t.setLocalRotation(slerp(from, to, p)); });
}

Tween Tween::localScale(GameObject& target, const Vec3& from, const Vec3& to, float duration,
                        Easing easing) {
    return onObject(target, duration, easing,
                    [from, to](Transform& t, float p) { t.setLocalScale(from + (to - from) * p); });
}

Tween Tween::color(std::function<void(const Color&)> set, const Color& from, const Color& to,
                   float duration, Easing easing) {
    return {duration, 0.f, easing, [set = std::move(set), from, to](float p) { set(lerp(from, to, p)); }};
}

Tween Tween::alpha(std::function<void(float)> set, float from, float to, float duration, Easing easing) {
    return {duration, 0.f, easing, [set = std::move(set), from, to](float p) { set(from + (to - from) * p); }};
}

}  // namespace engine
