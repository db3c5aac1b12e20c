/*
 * Runs a state machine whose states carry tweens and blended clips, stepped from lateUpdate.
 * stepStates advances the current state, fires its end callbacks and follows transitions;
 * animatePose then samples the clips, fades from the former pose, writes the joints, runs the IK
 * passes, solves the limbs and reports clip events. States and parameters must be added before the
 * transitions that name them, since names become indices at that point. Callbacks may change the
 * state or disable the animator, so the loops that call them compare entries_ and stop.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"

namespace engine {

Animator::State& Animator::State::tween(Tween tween) {
    tweens_.push_back(std::move(tween));
    return *this;
}

Animator::State& Animator::State::onEnd(std::function<void()> event) {
    onEnd_.push_back(std::move(event));
    return *this;
}

// A single clip is stored as a blend of one entry with no parameter. A null clip leaves the state
// with no clips, so it drives nothing but its tweens.
Animator::State& Animator::State::motion(ClipPtr clip) { return blend({}, {{0.f, std::move(clip)}}); }

Animator::State& Animator::State::blend(std::string parameter, std::vector<std::pair<float, ClipPtr>> clips) {
    parameter_ = std::move(parameter);
    clips_.clear();
    // animatePose walks the thresholds upwards, so they must rise.
    std::stable_sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [threshold, clip] : clips)
        if (clip) clips_.push_back({threshold, std::move(clip), {}, {}});
    return *this;
}

Animator::Transition& Animator::Transition::fade(float seconds) {
    fade_ = std::max(seconds, 0.f);
    return *this;
}

Animator::Transition& Animator::Transition::whenBool(std::string_view parameter, bool value) {
    const std::size_t index = animator_->findParameter(parameter, false);
    if (index == kNone) {
        Log::error("animator on " + animator_->gameObject().name() + ": no bool \"" +
                   std::string(parameter) + "\" for a transition; it never fires");
        // The running state's index is not kNone, so takeTransition skips this transition at its
        // first test and the bad index stored below is not looked up.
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
    // Entering the first state here gives current_ a value. The caller adds tweens through the
    // returned reference, so there are none to sample yet.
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
    // An unknown target clears the source index too; otherwise the transition could be taken into
    // a state that does not exist.
    transitions_.push_back(Transition(*this, b == kNone ? kNone : a, b));
    return transitions_.back();
}

std::size_t Animator::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name_ == name) return i;
    return kNone;
}

// Bools and triggers share one list and are told apart by kind, so one name may serve for both.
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

void Animator::addFloat(std::string name, float initial) { floats_.push_back({std::move(name), {initial, initial}}); }

void Animator::setFloat(std::string_view name, float value) {
    for (auto& [n, v] : floats_)
        if (n == name) {
            v.second = value;
            return;
        }
    Log::error("animator on " + gameObject().name() + ": no float \"" + std::string(name) + "\" to set");
}

float Animator::getFloat(std::string_view name) const {
    for (const auto& [n, v] : floats_)
        if (n == name) return v.second;
    return 0.f;
}

void Animator::setLimb(IkGoal goal, GameObject& upper, GameObject& middle, GameObject& end, const Vec3& bend) {
    Limb& limb = limbs_[static_cast<std::size_t>(goal)];
    limb.upper = &upper;
    limb.middle = &middle;
    limb.end = &end;
    limb.bend = bend;
    // Posed every frame like the animated joints, so no bend of the IK outlives its frame.
    for (GameObject* joint : {&upper, &middle})
        if (std::none_of(joints_.begin(), joints_.end(), [&](const Joint& j) { return j.object.get() == joint; })) {
            // Names and joints are pushed together so that one index fits both lists. The joint's
            // local pose at this moment becomes its rest pose.
            jointNames_.push_back(joint->name());
            joints_.push_back({joint, joint->transform().localRotation(), joint->transform().localPosition()});
        }
}

// animatePose clears the weights just before the IK passes run, so a goal takes effect when set
// from within a pass and has to be set again for each pose.
void Animator::setIkPosition(IkGoal goal, const Vec3& position, float weight) {
    Limb& limb = limbs_[static_cast<std::size_t>(goal)];
    limb.position = position;
    limb.positionWeight = clamp01(weight);
}

void Animator::setIkRotation(IkGoal goal, const Quat& rotation, float weight) {
    Limb& limb = limbs_[static_cast<std::size_t>(goal)];
    limb.rotation = rotation;
    limb.rotationWeight = clamp01(weight);
}

// The end joint's place as the clips posed it, recorded before the passes and the solving.
Vec3 Animator::animatedPosition(IkGoal goal) const { return limbs_[static_cast<std::size_t>(goal)].animatedPosition; }

Quat Animator::animatedRotation(IkGoal goal) const { return limbs_[static_cast<std::size_t>(goal)].animatedRotation; }

void Animator::addIkPass(std::function<void()> pass) { ikPasses_.push_back(std::move(pass)); }

void Animator::addEventListener(std::function<void(const AnimationEvent&)> listener) {
    eventListeners_.push_back(std::move(listener));
}

// Cuts to the start of the state without a fade, and restarts it if it is already current.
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

// Enabling starts over: parameters and floats return to their initial values and the first state
// is entered.
void Animator::onEnable() {
    for (Parameter& p : parameters_) p.value = p.initial;
    for (auto& f : floats_) f.second.second = f.second.first;
    if (!states_.empty()) enter(0, 0.f);
}

void Animator::enter(std::size_t state, float time, float fade) {
    // The fade starts from the last computed pose, itself perhaps partway through a fade, so an
    // interrupted fade does not jump. Before the first pose there is nothing to fade from.
    if (fade > 0.f && !pose_.rotations.empty()) {
        fadeFrom_ = pose_;
        fadeTime_ = 0.f;
        fadeLength_ = fade;
    } else {
        fadeLength_ = 0.f;
    }
    phase_ = 0.f;
    freshPhase_ = true;
    current_ = state;
    time_ = time;
    endReached_ = false;
    // The counter shows that a callback changed the state even when it entered the same one again.
    ++entries_;
    enteredFrame_ = world().time().frameCount();
    sampleState();
}

void Animator::sampleState() const {
    const State& state = states_[current_];
    // A state with a duration holds its tweens at the end; one without lets their time grow.
    const float at = state.duration_ > 0.f ? std::min(time_, state.duration_) : time_;
    for (const Tween& tween : state.tweens_) tween.sample(at);
}

// With no conditions this is true, so a transition that has neither conditions nor atEnd is taken
// at the first check.
bool Animator::holds(const Transition& transition) const {
    return std::all_of(transition.conditions_.begin(), transition.conditions_.end(),
                       [&](const Transition::Condition& c) { return parameters_[c.parameter].value == c.value; });
}

// Transitions are tried in the order they were added, and the first that fits wins.
const Animator::Transition* Animator::takeTransition(bool ended) {
    for (const Transition& t : transitions_) {
        if (t.from_ != current_ || (t.atEnd_ && !ended) || !holds(t)) continue;
        // The transition taken uses up the triggers it names; others stay set for a later one.
        for (const Transition::Condition& c : t.conditions_)
            if (parameters_[c.parameter].trigger) parameters_[c.parameter].value = false;
        enter(t.to_, 0.f, t.fade_);
        return &t;
    }
    return nullptr;
}

void Animator::lateUpdate() {
    if (current_ == kNone) return;
    const Time& clock = world().time();
    // A state entered this frame shows its start; its time runs from the next frame.
    stepStates(enteredFrame_ == clock.frameCount() ? 0.f : frameDelta(clock, timeMode_));
    if (current_ == kNone || !isActiveAndEnabled()) return;
    // The frame is compared again because stepStates may just have entered another state, which
    // must be posed at its start.
    animatePose(enteredFrame_ == clock.frameCount() ? 0.f : frameDelta(clock, timeMode_));
}

void Animator::stepStates(float frameTime) {
    time_ += frameTime;
    // Each pass handles one state: its end, then a way out of it. Only a state left at
    // its end hands the rest of the frame to the next; others start next frame.
    for (int pass = 0; pass < 256; ++pass) {
        State& state = states_[current_];
        const bool ended = state.duration_ > 0.f && time_ >= state.duration_;
        // With a duration of 1 and a frame that takes the time from 0.95 to 1.05, the next state
        // gets 0.05. The cap matters for a state that has waited past its end: the next one then
        // gets no more than this frame's time.
        const float overrun = ended ? std::min(time_ - state.duration_, frameTime) : 0.f;
        if (ended && !endReached_) {
            // Marked before the callbacks run so that the end fires once per entry; the tweens are
            // also put at their final values first.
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
        // enter has set the time to 0, so the leftover goes in afterwards. The next pass may end
        // that state too; the limit of 256 passes bounds a long chain or cycle of short states.
        time_ = overrun;
        frameTime = overrun;
    }
    sampleState();
}

}  // namespace engine

namespace engine {

// Names met before are answered from jointNames_, including those that were not found, so a
// missing joint is reported once.
std::size_t Animator::jointIndex(const std::string& name) {
    for (std::size_t i = 0; i < jointNames_.size(); ++i)
        if (jointNames_[i] == name) return i;
    Transform* found = nullptr;
    // The nearest joint of that name below the animator, breadth first.
    std::vector<Transform*> level{&transform()};
    while (!found && !level.empty()) {
        std::vector<Transform*> next;
        for (Transform* t : level)
            for (Transform* child : t->children()) {
                if (!found && child->gameObject().name() == name) found = child;
                next.push_back(child);
            }
        level = std::move(next);
    }
    if (!found)
        Log::error("animator on " + gameObject().name() + ": no joint \"" + name + "\" below it; its keys are left out");
    // A missing joint still gets an entry, with a null object, which keeps the indices valid for
    // samplePose; animatePose skips it when writing.
    jointNames_.push_back(name);
    joints_.push_back({found ? &found->gameObject() : nullptr, found ? found->localRotation() : Quat(1.f, 0.f, 0.f, 0.f),
                       found ? found->localPosition() : Vec3(0.f)});
    return jointNames_.size() - 1;
}

void Animator::bindJoints() {
    for (State& state : states_)
        for (State::Clip& clip : state.clips_) {
            if (clip.rotationJoint.size() == clip.clip->rotations().size() &&
                clip.positionJoint.size() == clip.clip->positions().size())
                continue;
            clip.rotationJoint.clear();
            clip.positionJoint.clear();
            for (const auto& track : clip.clip->rotations()) clip.rotationJoint.push_back(jointIndex(track.joint));
            for (const auto& track : clip.clip->positions()) clip.positionJoint.push_back(jointIndex(track.joint));
        }
    bound_ = true;
}

void Animator::samplePose(const State::Clip& clip, float time, Pose& pose) const {
    pose.rotations.resize(joints_.size());
    pose.positions.resize(joints_.size());
    // Each joint begins at rest, so one that this clip has no keys for returns to rest and does
    // not keep a former state's pose.
    for (std::size_t j = 0; j < joints_.size(); ++j) {
        pose.rotations[j] = joints_[j].restRotation;
        pose.positions[j] = joints_[j].restPosition;
    }
    const AnimationClip& c = *clip.clip;
    for (std::size_t k = 0; k < c.rotations().size(); ++k) pose.rotations[clip.rotationJoint[k]] = c.sample(c.rotations()[k], time);
    for (std::size_t k = 0; k < c.positions().size(); ++k) pose.positions[clip.positionJoint[k]] = c.sample(c.positions()[k], time);
}

void Animator::animatePose(float frameTime) {
    State& state = states_[current_];
    // A state without clips leaves the joints as they are, and skips the IK passes and clip events
    // as well.
    if (state.clips_.empty()) return;
    if (!bound_ || state.clips_.front().rotationJoint.size() != state.clips_.front().clip->rotations().size())
        bindJoints();

    // The two clips either side of the parameter, and the second's share.
    std::size_t a = 0, b = 0;
    // With thresholds 0, 2 and 5 and a value of 3, b stops at the 5 and a is the entry before it,
    // so w is 1/3. A value below the first threshold gives a = b = 0.
    float w = 0.f;
    if (state.clips_.size() > 1) {
        const float value = getFloat(state.parameter_);
        while (b + 1 < state.clips_.size() && state.clips_[b].threshold < value) ++b;
        a = b > 0 ? b - 1 : 0;
        w = a == b ? 0.f : inverseLerp(state.clips_[a].threshold, state.clips_[b].threshold, value);
        if (w <= 0.f) b = a;
    }
    const AnimationClip& clipA = *state.clips_[a].clip;
    const AnimationClip& clipB = *state.clips_[b].clip;
    // Both clips share one phase from 0 to 1, so their cycles stay in step. Lengths of 1 s and 0.6
    // s blended half and half make a cycle of 0.8 s.
    const float length = lerpUnclamped(clipA.length(), clipB.length(), w);
    // Starting just below 0 lets an event at time 0 pass the strict comparison on a state's first
    // pose.
    const float before = freshPhase_ ? -1e-6f : phase_;
    float after = phase_ + frameTime / length;
    const bool wrapped = clipA.loop() && after >= 1.f;
    if (clipA.loop()) after -= std::floor(after);
    else after = std::min(after, 1.f);
    phase_ = after;
    freshPhase_ = false;

    samplePose(state.clips_[a], phase_ * clipA.length(), pose_);
    if (b != a) {
        samplePose(state.clips_[b], phase_ * clipB.length(), other_);
        for (std::size_t j = 0; j < joints_.size(); ++j) {
            pose_.rotations[j] = nlerp(pose_.rotations[j], other_.rotations[j], w);
            pose_.positions[j] = lerp(pose_.positions[j], other_.positions[j], w);
        }
    }
    if (fadeLength_ > 0.f) {
        fadeTime_ += frameTime;
        // A state posed on its frame of entry has f at 0 and shows the old pose; 0.1 s into a 0.4
        // s fade the new pose has a quarter share.
        const float f = fadeTime_ / fadeLength_;
        if (f >= 1.f) fadeLength_ = 0.f;
        else
            for (std::size_t j = 0; j < joints_.size() && j < fadeFrom_.rotations.size(); ++j) {
                // Joints bound after the old pose was saved have no entry in it and take the new
                // pose directly.
                pose_.rotations[j] = nlerp(fadeFrom_.rotations[j], pose_.rotations[j], f);
                pose_.positions[j] = lerp(fadeFrom_.positions[j], pose_.positions[j], f);
            }
    }
    for (std::size_t j = 0; j < joints_.size(); ++j)
        if (GameObject* joint = joints_[j].object.get())
            joint->transform().setLocalPosition(pose_.positions[j]), joint->transform().setLocalRotation(pose_.rotations[j]);

    for (Limb& limb : limbs_) {
        limb.positionWeight = limb.rotationWeight = 0.f;
        if (GameObject* end = limb.end.get()) {
            limb.animatedPosition = end->transform().position();
            limb.animatedRotation = end->transform().rotation();
        }
    }
    const std::uint64_t entries = entries_;
    // The passes can read the animated goals recorded above, and must set their targets before the
    // limbs are solved.
    for (const auto& pass : ikPasses_) pass();
    solveLimbs();

    // The heaviest clip's events passed this frame.
    const AnimationClip& heaviest = w < 0.5f ? clipA : clipB;
    for (const AnimationClip::Event& event : heaviest.events()) {
        const float at = event.time / heaviest.length();
        // On a wrap the frame covers two stretches: going from 0.95 to 0.05 it passes events at
        // 0.98 and at 0.02.
        const bool passed = wrapped ? (at > before || at <= after) : (at > before && at <= after);
        if (!passed) continue;
        const AnimationEvent e{event.name, &heaviest, w < 0.5f ? 1.f - w : w};
        for (const auto& listener : eventListeners_) listener(e);
        if (entries_ != entries || !isActiveAndEnabled()) return;
    }
}

void Animator::solveLimbs() {
    for (Limb& limb : limbs_) {
        GameObject* upper = limb.upper.get();
        GameObject* middle = limb.middle.get();
        GameObject* end = limb.end.get();
        if (!upper || !middle || !end) continue;
        if (limb.positionWeight > 0.f) {
            // bend is given in the animator's own axes, so it is turned into world space and added
            // to the middle joint's position to show which way the limb should bend.
            const Vec3 hint = middle->transform().position() + transform().rotation() * limb.bend;
            TwoBoneIk{&upper->transform(), &middle->transform(), &end->transform()}.solve(limb.position, hint,
                                                                                         limb.positionWeight);
        }
        // The rotation comes after the position, because turning the joints above also turns the
        // end.
        if (limb.rotationWeight > 0.f)
            end->transform().setRotation(slerp(end->transform().rotation(), limb.rotation, limb.rotationWeight));
    }
}

}  // namespace engine
