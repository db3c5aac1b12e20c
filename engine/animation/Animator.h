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
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    class State {
    public:
        const std::string& name() const { return name_; }
        float duration() const { return duration_; }
        State& tween(Tween tween);
        State& onEnd(std::function<void()> event);

    private:
        friend class Animator;
        State(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}
        std::string name_;
        float duration_;  // seconds; 0: holds until a transition leaves it
        std::vector<Tween> tweens_;
        std::vector<std::function<void()>> onEnd_;
    };

    class Transition {
    public:
        Transition& whenBool(std::string_view parameter, bool value);
        Transition& whenTrigger(std::string_view parameter);
        // Only once the state has reached its end (a timed state only).
        Transition& atEnd();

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
    void enter(std::size_t state, float time);
    void sampleState() const;
    bool holds(const Transition& transition) const;
    // Takes the first transition out of the current state that holds, if any.
    const Transition* takeTransition(bool ended);

    std::deque<State> states_;
    std::deque<Transition> transitions_;
    std::vector<Parameter> parameters_;
    std::size_t current_ = kNone;
    float time_ = 0.f;
    bool endReached_ = false;
    std::uint64_t enteredFrame_ = 0;
    std::uint64_t entries_ = 0;  // counts state changes, so an event that changes state is seen
    TimeMode timeMode_ = TimeMode::Scaled;
};

}  // namespace engine
