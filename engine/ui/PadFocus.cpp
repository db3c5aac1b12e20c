/*
 * Turns controller input into a focus and a simulated finger. Each update first gathers the
 * widgets that a finger could reach, and gives everything up if there are none or the game has the
 * controller. It then repairs a lost focus, applies the direction with its repeat timing, and last
 * handles A and B. A press goes into the input as an ordinary finger, which stays down until A is
 * released or navigation stops.
 */
#include "engine/ui/PadFocus.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PadControls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool held(const Input& input, PadButton button) { return input.keyHeld(Input::pad(button)); }
bool pressed(const Input& input, PadButton button) { return input.keyPressed(Input::pad(button)); }

// How far off a way a widget lies counts this many times its distance along it.
constexpr float kAsideWeight = 3.f;
// Nothing further off the way than this many times its distance along it (63 degrees).
constexpr float kWidest = 2.f;

}  // namespace

std::vector<PadFocus::Candidate> PadFocus::candidates(bool& driving) const {
    std::vector<Candidate> out;
    driving = false;
    ui_.visitAll([&](GameObject& object, const Placement& at) {
        for (Selectable* widget : object.getComponents<Selectable>()) {
            if (!widget->isInteractable()) continue;
            const Vec2 centre = at.screenCenter();
            if (ui_.pressTarget(centre) != &object) continue;  // under something, or not there
            if (object.getComponentInParent<PadControls>()) driving = true;
            else out.push_back({widget, centre});
            // One candidate an object, however many selectables it holds.
            break;
        }
    });
    return out;
}

Vec2 PadFocus::direction() const {
    auto axis = [&](PadButton minus, PadButton plus) {
        // Opposite buttons held together cancel out to 0.
        return static_cast<float>(held(input_, plus)) - static_cast<float>(held(input_, minus));
    };
    Vec2 way{axis(PadButton::DpadLeft, PadButton::DpadRight), axis(PadButton::DpadDown, PadButton::DpadUp)};
    // The stick counts only while the d-pad gives no direction.
    if (way == Vec2(0.f)) {
        const Vec2 stick{input_.padAxis(PadAxis::LeftX), input_.padAxis(PadAxis::LeftY)};
        if (glm::length(stick) < kStickThreshold) return Vec2(0.f);
        way = stick;
    }
    // One way at a time: the one pushed furthest.
    if (std::abs(way.x) >= std::abs(way.y)) return {way.x > 0.f ? 1.f : -1.f, 0.f};
    return {0.f, way.y > 0.f ? 1.f : -1.f};
}

void PadFocus::letGo() {
    // Does nothing with no finger down, so update can call it on every frame without A.
    if (!fingerDown_) return;
    // Lifts where the finger went down, even if the focus has moved since.
    input_.lift(kFinger, fingerAt_);
    fingerDown_ = false;
}

// `in` must not be empty, which update ensures. With no focus among the candidates it takes the
// first one and ignores the direction.
void PadFocus::move(const std::vector<Candidate>& in, Vec2 way) {
    const Candidate* from = nullptr;
    for (const Candidate& c : in)
        if (c.widget == focus_.get()) from = &c;
    if (!from) {
        // The first in reading order: the topmost row, then the leftmost in it.
        const Candidate* first = &in.front();
        for (const Candidate& c : in) {
            // Centres within a pixel in height count as one row.
            const bool sameRow = std::abs(c.centre.y - first->centre.y) <= 1.f;
            if ((!sameRow && c.centre.y > first->centre.y) || (sameRow && c.centre.x < first->centre.x)) first = &c;
        }
        focus_ = first->widget;
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(from->widget); slider && adjusting_ && way.y == 0.f) {
        // A tenth of the range, so 0.5 on a slider from 0 to 5.
        const float step = slider->wholeNumbers() ? 1.f : (slider->maxValue() - slider->minValue()) / 10.f;
        slider->setValue(slider->value() + (way.x > 0.f ? step : -step));
        return;
    }
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : in) {
        const Vec2 d = c.centre - from->centre;
        const float along = glm::dot(d, way);
        // Skips widgets behind, or level with the current one to within a pixel.
        if (c.widget == from->widget || along <= 1.f) continue;
        const float aside = std::abs(d.x * way.y - d.y * way.x);
        if (aside > kWidest * along) continue;  // more across than that way
        // Lowest wins. Going right, a widget 100 straight ahead scores 100, while one 40 along and
        // 30 aside scores 40 + 90 = 130 and loses though it is nearer.
        const float score = along + kAsideWeight * aside;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    // Reached by up or down on a held slider, which lets go of it even when no widget lies that
    // way.
    adjusting_ = false;
    if (best) focus_ = best->widget;
}

void PadFocus::update(float dt) {
    bool driving = false;
    const std::vector<Candidate> in = input_.padConnected() ? candidates(driving) : std::vector<Candidate>{};
    navigating_ = !driving && !in.empty();
    if (!navigating_) {
        // Clearing `hadFocus_` as well keeps a focus from appearing by itself when navigation
        // resumes; it waits for a direction or A.
        focus_ = nullptr;
        hadFocus_ = adjusting_ = false;
        heldDirection_ = Vec2(0.f);
        return letGo();
    }
    const Candidate* focused = nullptr;
    for (const Candidate& c : in)
        if (c.widget == focus_.get()) focused = &c;
    // A focus covered or gone (its button opened a panel) passes to the first widget in
    // play, so the ring stays in sight.
    if (!focused && hadFocus_) move(in, Vec2(0.f));
    if (!focused) adjusting_ = false;

    const Vec2 way = direction();
    // A new direction moves at once and then waits the longer delay: held, it moves at about 0,
    // 0.4 and 0.55 seconds.
    if (way != heldDirection_) {
        heldDirection_ = way;
        repeatIn_ = kRepeatDelay;
        if (way != Vec2(0.f)) move(in, way);
    } else if (way != Vec2(0.f) && (repeatIn_ -= dt) <= 0.f) {
        repeatIn_ = kRepeatPeriod;
        move(in, way);
    }

    // Taken after the moves, so that the next frame can tell a focus that vanished from one never
    // given.
    hadFocus_ = focus_.get() != nullptr;
    if (pressed(input_, PadButton::A)) {
        if (!focus_) {
            // The first A only shows the focus and presses nothing.
            move(in, Vec2(0.f));
        } else if (dynamic_cast<Slider*>(focus_.get())) {
            adjusting_ = !adjusting_;
        } else if (!fingerDown_) {
            // A fresh centre from this frame, as the widget may have moved since it got the focus.
            for (const Candidate& c : in)
                if (c.widget == focus_.get()) fingerAt_ = c.centre;
            input_.press(kFinger, fingerAt_);
            fingerDown_ = true;
        }
    }
    if (pressed(input_, PadButton::B)) adjusting_ = false;
    if (!held(input_, PadButton::A)) letGo();
}

}  // namespace engine
