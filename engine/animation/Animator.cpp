#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Animator::State& Animator::State::tween(Tween tween) {
    tweens_.push_back(std::move(tween));
    return *this;
}

Animator::State& Animator::State::onEnd(std::function<void()> event) {
    onEnd_.push_back(std::move(event));
    return *this;
}

Animator::Transition& Animator::Transition::whenBool(std::string_view parameter, bool value) {
    const std::size_t index = animator_->findParameter(parameter, false);
    if (index == kNone) {
        Log::error("animator on " + animator_->gameObject().name() + ": no bool \"" +
                   std::string(parameter) + "\" for a transition; it never fires");
        from_ = kNone;
    }
    conditions_.push_back({index, value});
    return *this;
}

Animator::Transition& Animator::Transition::whenTrigger(std::string_view parameter) {
    const std::size_t index = animator_->findParameter(parameter, true);
    if (index == kNone) {
        Log::error("animator on " + animator_->gameObject().name() + ": no trigger \"" +
                   std::string(parameter) + "\" for a transition; it never fires");
        from_ = kNone;
    }
    conditions_.push_back({index, true});
    return *this;
}

Animator::Transition& Animator::Transition::atEnd() {
    if (from_ != kNone && animator_->states_[from_].duration_ <= 0.f) {
        Log::error("animator on " + animator_->gameObject().name() + ": state \"" +
                   animator_->states_[from_].name_ + "\" has no end to leave at");
        from_ = kNone;
    }
    atEnd_ = true;
    return *this;
}

Animator::State& Animator::addState(std::string name, float duration) {
    if (findState(name) != kNone)
        Log::error("animator on " + gameObject().name() + ": a second state \"" + name +
                   "\"; transitions reach the first");
    states_.push_back(State(std::move(name), std::max(duration, 0.f)));
    if (current_ == kNone) enter(0, 0.f);
    return states_.back();
}

void Animator::addBool(std::string name, bool initial) {
    parameters_.push_back({std::move(name), false, initial, initial});
}

void Animator::addTrigger(std::string name) { parameters_.push_back({std::move(name), true, false, false}); }

Animator::Transition& Animator::addTransition(std::string_view from, std::string_view to) {
    const std::size_t a = findState(from), b = findState(to);
    for (auto [index, name] : {std::pair{a, from}, std::pair{b, to}})
        if (index == kNone)
            Log::error("animator on " + gameObject().name() + ": no state \"" + std::string(name) +
                       "\" for a transition; it never fires");
    transitions_.push_back(Transition(*this, b == kNone ? kNone : a, b));
    return transitions_.back();
}

std::size_t Animator::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name_ == name) return i;
    return kNone;
}

std::size_t Animator::findParameter(std::string_view name, bool trigger) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name && parameters_[i].trigger == trigger) return i;
    return kNone;
}

Animator::Parameter* Animator::parameter(std::string_view name, bool trigger, const char* use) {
    const std::size_t index = findParameter(name, trigger);
    if (index != kNone) return &parameters_[index];
    Log::error("animator on " + gameObject().name() + ": no " + (trigger ? "trigger" : "bool") + " \"" +
               std::string(name) + "\" to " + use);
    return nullptr;
}

void Animator::setBool(std::string_view name, bool value) {
    if (Parameter* p = parameter(name, false, "set")) p->value = value;
}

bool Animator::getBool(std::string_view name) const {
    const std::size_t index = findParameter(name, false);
    return index != kNone && parameters_[index].value;
}

void Animator::setTrigger(std::string_view name) {
    if (Parameter* p = parameter(name, true, "set")) p->value = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (Parameter* p = parameter(name, true, "reset")) p->value = false;
}

void Animator::play(std::string_view state) {
    const std::size_t index = findState(state);
    if (index == kNone) {
        Log::error("animator on " + gameObject().name() + ": no state \"" + std::string(state) + "\" to play");
        return;
    }
    enter(index, 0.f);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ == kNone ? none : states_[current_].name_;
}

void Animator::onEnable() {
    for (Parameter& p : parameters_) p.value = p.initial;
    if (!states_.empty()) enter(0, 0.f);
}

void Animator::enter(std::size_t state, float time) {
    current_ = state;
    time_ = time;
    endReached_ = false;
    ++entries_;
    enteredFrame_ = world().time().frameCount();
    sampleState();
}

void Animator::sampleState() const {
    const State& state = states_[current_];
    const float at = state.duration_ > 0.f ? std::min(time_, state.duration_) : time_;
    for (const Tween& tween : state.tweens_) tween.sample(at);
}

bool Animator::holds(const Transition& transition) const {
    return std::all_of(transition.conditions_.begin(), transition.conditions_.end(),
                       [&](const Transition::Condition& c) { return parameters_[c.parameter].value == c.value; });
}

const Animator::Transition* Animator::takeTransition(bool ended) {
    for (const Transition& t : transitions_) {
        if (t.from_ != current_ || (t.atEnd_ && !ended) || !holds(t)) continue;
        for (const Transition::Condition& c : t.conditions_)
            if (parameters_[c.parameter].trigger) parameters_[c.parameter].value = false;
        enter(t.to_, 0.f);
        return &t;
    }
    return nullptr;
}

void Animator::lateUpdate() {
    if (current_ == kNone) return;
    const Time& clock = world().time();
    // A state entered this frame shows its start; its time runs from the next frame.
    float frameTime = enteredFrame_ == clock.frameCount() ? 0.f : frameDelta(clock, timeMode_);
    time_ += frameTime;
    // Each pass handles one state: its end, then a way out of it. Only a state left at
    // its end hands the rest of the frame to the next; others start next frame.
    for (int pass = 0; pass < 256; ++pass) {
        State& state = states_[current_];
        const bool ended = state.duration_ > 0.f && time_ >= state.duration_;
        const float overrun = ended ? std::min(time_ - state.duration_, frameTime) : 0.f;
        if (ended && !endReached_) {
            endReached_ = true;
            sampleState();
            const std::uint64_t entries = entries_;
            for (std::size_t i = 0; i < state.onEnd_.size(); ++i) {
                state.onEnd_[i]();
                if (entries_ != entries || !isActiveAndEnabled()) return;  // the event moved it on
            }
        }
        const Transition* taken = takeTransition(ended);
        if (!taken) break;
        if (!taken->atEnd_) return;
        time_ = overrun;
        frameTime = overrun;
    }
    sampleState();
}

}  // namespace engine
