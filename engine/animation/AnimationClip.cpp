/*
 * Builds clips from keyed tracks and samples them at a given time. The builder calls turn each
 * list of keys into a sorted track, with rotations becoming quaternions, and drop empty lists,
 * because bracket reads the first key without a check. Both sample methods ask bracket for the two
 * keys around a time and an eased fraction, then blend the two values.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rotation.h"

namespace engine {
namespace {

template <class T, class Convert>
AnimationClip::Track<T> track(std::string joint, std::vector<std::pair<float, Vec3>> keys, Convert convert) {
    // The sort is stable, so keys with the same time keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    AnimationClip::Track<T> out{std::move(joint), {}, {}};
    for (const auto& [time, value] : keys) {
        out.times.push_back(time);
        out.values.push_back(convert(value));
    }
    return out;
}

}  // namespace

// The floor of 1 ms keeps fmod and divisions by the length defined.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 1e-3f)), loop_(loop) {}

AnimationClip& AnimationClip::rotation(std::string joint, std::vector<std::pair<float, Vec3>> keys) {
    if (!keys.empty())
        rotations_.push_back(track<Quat>(std::move(joint), std::move(keys), [](const Vec3& e) { return euler(e); }));
    return *this;
}

AnimationClip& AnimationClip::position(std::string joint, std::vector<std::pair<float, Vec3>> keys) {
    if (!keys.empty())
        positions_.push_back(track<Vec3>(std::move(joint), std::move(keys), [](const Vec3& p) { return p; }));
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string name) {
    events_.push_back({time, std::move(name)});
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return *this;
}

template <class T>
void AnimationClip::bracket(const Track<T>& track, float time, std::size_t& from, std::size_t& to, float& f) const {
    const std::vector<float>& times = track.times;
    const std::size_t n = times.size();
    // The second fmod brings negative times into range: -0.25 in a 2 s clip becomes 1.75.
    if (loop_) time = std::fmod(std::fmod(time, length_) + length_, length_);
    f = 0.f;
    if (n == 1 || (!loop_ && time <= times.front())) {
        from = to = 0;
        return;
    }
    if (!loop_ && time >= times.back()) {
        from = to = n - 1;
        return;
    }
    const std::size_t next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    float start, end;
    // With keys at 0.5 and 1.5 in a 2 s loop, time 0.25 counts as 2.25 on the stretch from 1.5 to
    // 2.5, a fraction of 0.75.
    if (next == 0 || next == n) {  // a loop between its last key and its first, through the clip's end
        from = n - 1;
        to = 0;
        start = times.back();
        end = times.front() + length_;
        if (next == 0) time += length_;
    } else {
        from = next - 1;
        to = next;
        start = times[from];
        end = times[to];
    }
    // A stretch with no length goes straight to its second key. Easing turns 0.25 into about
    // 0.156.
    const float x = end > start ? std::clamp((time - start) / (end - start), 0.f, 1.f) : 1.f;
    f = x * x * (3.f - 2.f * x);
}

Quat AnimationClip::sample(const Track<Quat>& track, float time) const {
    std::size_t a, b;
    float f;
    bracket(track, time, a, b, f);
    return nlerp(track.values[a], track.values[b], f);
}

Vec3 AnimationClip::sample(const Track<Vec3>& track, float time) const {
    std::size_t a, b;
    float f;
    bracket(track, time, a, b, f);
    return track.values[a] + (track.values[b] - track.values[a]) * f;
}

}  // namespace engine
