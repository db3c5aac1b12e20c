#pragma once
// A keyframed movement of named joints: local rotations (authored as Euler angles in
// degrees) and local positions at seconds into the clip, and named events at moments of
// it. Between keys the value eases in and out, so keys are best put at the turning
// points of a movement (a leg's furthest swing); a looping clip eases from its last key
// back to its first at its length.
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class AnimationClip {
public:
    struct Event {
        float time;  // seconds into the clip
        std::string name;
    };
    template <class T>
    struct Track {
        std::string joint;
        std::vector<float> times;  // seconds, rising
        std::vector<T> values;
    };

    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    bool loop() const { return loop_; }

    // Keys as (seconds, Euler degrees); keys out of order are sorted.
    AnimationClip& rotation(std::string joint, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& position(std::string joint, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& event(float time, std::string name);

    const std::vector<Track<Quat>>& rotations() const { return rotations_; }
    const std::vector<Track<Vec3>>& positions() const { return positions_; }
    const std::vector<Event>& events() const { return events_; }

    // The value of a track `time` seconds in: wrapped for a loop, held at the ends otherwise.
    Quat sample(const Track<Quat>& track, float time) const;
    Vec3 sample(const Track<Vec3>& track, float time) const;

private:
    // The keys either side of `time` and the eased fraction between them.
    template <class T>
    void bracket(const Track<T>& track, float time, std::size_t& from, std::size_t& to, float& f) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track<Quat>> rotations_;
    std::vector<Track<Vec3>> positions_;
    std::vector<Event> events_;
};

}  // namespace engine
