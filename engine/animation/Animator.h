#pragma once
// A small state machine for interface and character animation. Each state may last a
// number of seconds and carry tweens, sampled on the state's own time; when a timed
// state reaches its end its end events run, once. Transitions leave a state when their
// conditions hold (bools equal to a value, triggers set), and those marked `atEnd` only
// once the state has reached its end; a state whose end transition leads back to itself
// loops. Triggers stay set until a transition uses them. The machine steps after the
// frame's updates, so parameters set during them take effect the same frame; time left
// over when a state ends carries into the next, so loops keep their beat.
// Re-enabling the animator starts it again from its first state with its parameters
// at their defaults, as a fade screen that is shown again must look as it did at first.
//
// A jointed model: a state may also carry a motion, clips that pose the joints named in
// them (found by name below the animator's object), blended by a float parameter such
// as a speed. The clips of a blend share one phase, so the steps of a walk and a run
// land together, and their events come from the heaviest clip only. A transition may
// fade the pose over some seconds. After the pose, the IK passes run, then the limbs
// given goals are bent to reach them (TwoBoneIk); goals are cleared every frame, so a
// limb nobody pins keeps its animation.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClock.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace engine {

// An event of a clip as it passes, for whoever listens to the animator.
struct AnimationEvent {
    std::string name;
    const AnimationClip* clip = nullptr;
    float weight = 1.f;  // the clip's share of the pose
};

enum class IkGoal { LeftHand, RightHand, LeftFoot, RightFoot };

class Animator : public Component {
public:
    using ClipPtr = std::shared_ptr<const AnimationClip>;

    class State {
    public:
        const std::string& name() const { return name_; }
        float duration() const { return duration_; }
        State& tween(Tween tween);
        State& onEnd(std::function<void()> event);
        // The pose of this state: one clip, or clips at thresholds of a float parameter,
        // blended between the two either side of its value.
        State& motion(ClipPtr clip);
        State& blend(std::string parameter, std::vector<std::pair<float, ClipPtr>> clips);

    private:
        friend class Animator;
        struct Clip {
            float threshold;
            ClipPtr clip;
            std::vector<std::size_t> rotationJoint, positionJoint;  // joint of each track, once bound
        };
        State(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}
        std::string name_;
        float duration_;  // seconds; 0: holds until a transition leaves it
        std::vector<Tween> tweens_;
        std::vector<std::function<void()>> onEnd_;
        std::string parameter_;
        std::vector<Clip> clips_;
    };

    class Transition {
    public:
        Transition& whenBool(std::string_view parameter, bool value);
        Transition& whenTrigger(std::string_view parameter);
        // Only once the state has reached its end (a timed state only).
        Transition& atEnd();
        // The pose moves from the old state's to the new one's over `seconds`.
        Transition& fade(float seconds);

    private:
        friend class Animator;
        struct Condition {
            std::size_t parameter;
            bool value;
        };
        Transition(Animator& animator, std::size_t from, std::size_t to)
            : animator_(&animator), from_(from), to_(to) {}
        Animator* animator_;
        std::size_t from_, to_;
        bool atEnd_ = false;
        float fade_ = 0.f;
        std::vector<Condition> conditions_;
    };

    // The first state added is where the animator starts.
    State& addState(std::string name, float duration = 0.f);
    void addBool(std::string name, bool initial = false);
    void addTrigger(std::string name);
    // From and to name states added before; a wrong name is an authoring error, logged,
    // and the transition never fires.
    Transition& addTransition(std::string_view from, std::string_view to);

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void addFloat(std::string name, float initial = 0.f);
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // Limbs for the IK goals. `bend` is the way the middle joint bends, in the animator
    // object's axes (forward for a knee, back for an elbow).
    void setLimb(IkGoal goal, GameObject& upper, GameObject& middle, GameObject& end, const Vec3& bend);
    // For this frame only; set them in an IK pass. Weights 0..1.
    void setIkPosition(IkGoal goal, const Vec3& position, float weight);
    void setIkRotation(IkGoal goal, const Quat& rotation, float weight);
    // Where the pose put the limb's end this frame, before any IK (world).
    Vec3 animatedPosition(IkGoal goal) const;
    Quat animatedRotation(IkGoal goal) const;
    // Run in order every animated frame, between the pose and the IK.
    void addIkPass(std::function<void()> pass);
    void addEventListener(std::function<void(const AnimationEvent&)> listener);
    // The phase of the current state's motion, 0..1 through its (blended) length.
    float motionPhase() const { return phase_; }
    // Goes straight to a state, from its start.
    void play(std::string_view state);

    const std::string& currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    // Seconds since the current state was entered.
    float stateTime() const { return time_; }

    TimeMode timeMode() const { return timeMode_; }
    void setTimeMode(TimeMode mode) { timeMode_ = mode; }

    void onEnable() override;
    void lateUpdate() override;

private:
    struct Joint {
        Ref<GameObject> object;
        Quat restRotation;
        Vec3 restPosition;
    };
    struct Limb {
        TwoBoneIk chain;
        Ref<GameObject> upper, middle, end;
        Vec3 bend{0.f};
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        float positionWeight = 0.f, rotationWeight = 0.f;
        Vec3 animatedPosition{0.f};
        Quat animatedRotation{1.f, 0.f, 0.f, 0.f};
    };
    struct Pose {
        std::vector<Quat> rotations;
        std::vector<Vec3> positions;
    };

    struct Parameter {
        std::string name;
        bool trigger;
        bool initial;
        bool value;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t findState(std::string_view name) const;
    std::size_t findParameter(std::string_view name, bool trigger) const;
    Parameter* parameter(std::string_view name, bool trigger, const char* use);
    void enter(std::size_t state, float time, float fade = 0.f);
    void sampleState() const;
    void stepStates(float frameTime);
    void bindJoints();
    std::size_t jointIndex(const std::string& name);
    void samplePose(const State::Clip& clip, float time, Pose& pose) const;
    void animatePose(float frameTime);
    void solveLimbs();
    bool holds(const Transition& transition) const;
    // Takes the first transition out of the current state that holds, if any.
    const Transition* takeTransition(bool ended);

    std::deque<State> states_;
    std::deque<Transition> transitions_;
    std::vector<Parameter> parameters_;
    std::vector<std::pair<std::string, std::pair<float, float>>> floats_;  // name, (initial, value)
    std::vector<std::string> jointNames_;
    std::vector<Joint> joints_;
    bool bound_ = false;
    Pose pose_, other_, fadeFrom_;
    float fadeTime_ = 0.f, fadeLength_ = 0.f;
    float phase_ = 0.f;
    bool freshPhase_ = true;  // the state's events at its very start are still to come
    std::array<Limb, 4> limbs_;
    std::vector<std::function<void()>> ikPasses_;
    std::vector<std::function<void(const AnimationEvent&)>> eventListeners_;
    std::size_t current_ = kNone;
    float time_ = 0.f;
    bool endReached_ = false;
    std::uint64_t enteredFrame_ = 0;
    std::uint64_t entries_ = 0;  // counts state changes, so an event that changes state is seen
    TimeMode timeMode_ = TimeMode::Scaled;
};

}  // namespace engine
