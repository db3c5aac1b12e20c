/*
 * Turns queued input events into one steady picture per frame. The injection calls append to
 * pending lists, and beginFrame drains them into the touch list and the held, pressed and released
 * key lists that queries read until the next call. An event that would hide a change already shown
 * this frame goes back on the pending list, so a fast tap takes two frames instead of vanishing.
 * Pad axes and the connected flag skip the queue and change at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include <SDL_keyboard.h>

namespace engine {
namespace {

// With is_transparent here and std::equal_to<> in the map, find accepts a string_view directly, so
// a repeated query builds no std::string. The standard guarantees that a string and a string_view
// of the same text hash alike.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// SDL looks a name up by comparing it with every key's, and the game asks for dozens of
// keys a frame: each name is looked up once.
int keyCode(std::string_view name) {
    static std::unordered_map<std::string, int, NameHash, std::equal_to<>> codes;
    auto known = codes.find(name);
    if (known == codes.end()) {
        // SDL needs a terminated C string, which a string_view does not promise. Unknown names are
        // stored too, with code 0, so they also cost only one lookup.
        std::string key(name);
        const int code = static_cast<int>(SDL_GetKeyFromName(key.c_str()));
        known = codes.emplace(std::move(key), code).first;
    }
    return known->second;
}

}  // namespace

Input::Key Input::key(std::string_view name) { return {keyCode(name)}; }

std::optional<PadButton> padButtonNamed(std::string_view name) {
    // The index found is cast straight to the enum, so this list must keep the enumerators' order.
    // Matching is exact: "DpadUp" is found, "dpadup" is not, unlike key names.
    static constexpr std::string_view kNames[kPadButtons] = {
        "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
        "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
    for (int i = 0; i < kPadButtons; ++i)
        if (kNames[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::optional<PadAxis> padAxisNamed(std::string_view name) {
    static constexpr std::string_view kNames[kPadAxes] = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger",
                                                          "RightTrigger"};
    for (int i = 0; i < kPadAxes; ++i)
        if (kNames[i] == name) return static_cast<PadAxis>(i);
    return std::nullopt;
}

bool Input::contains(const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Call once per frame before anything reads input. Wheel notches add up between calls: two scrolls
// of 1 read as 2 for one frame, then 0.
void Input::beginFrame() {
    applyFingerEvents();
    applyKeyEvents();
    wheel_ = pendingWheel_;
    pendingWheel_ = 0.f;
}

Touch* Input::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Null when the finger is not down. A finger that ended this frame is still found; the next
// beginFrame removes it and may move the others, so don't keep the pointer across frames.
const Touch* Input::touch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::press(int fingerId, Vec2 position) {
    pendingFingers_.push_back({FingerEvent::Kind::Press, fingerId, position});
}

void Input::move(int fingerId, Vec2 position) {
    pendingFingers_.push_back({FingerEvent::Kind::Move, fingerId, position});
}

void Input::lift(int fingerId, Vec2 position) {
    pendingFingers_.push_back({FingerEvent::Kind::Lift, fingerId, position});
}

bool Input::setKey(std::string_view name, bool down) {
    const int code = key(name).code;
    if (code == SDLK_UNKNOWN) return false;
    pendingKeys_.push_back({code, down});
    return true;
}

// SDL's lowest stick value comes in slightly below -1 and is clamped here; a trigger cannot go
// below 0.
void Input::setPadAxis(PadAxis axis, float value) {
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    padAxes_[static_cast<std::size_t>(axis)] = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
}

void Input::setPadConnected(bool connected) {
    padConnected_ = connected;
    if (connected) return;
    // Releases are queued for all 15 buttons; applyKeyEvents drops those for buttons that are not
    // held. A press still waiting in the queue comes first, so it shows for a frame before its
    // release.
    for (int b = 0; b < kPadButtons; ++b) setPadButton(static_cast<PadButton>(b), false);
    padAxes_.fill(0.f);
}

// A finger shows at most one of Began and Ended a frame: an event that would undo this
// frame's Began (or follow this frame's Ended) waits for the next frame, with every
// later event of that finger, so the press and the lift both reach the interface.
void Input::applyFingerEvents() {
    // Fingers that ended last frame have been seen for a full frame. They must go before new
    // events are applied, or a new press with the same id would be put off again.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.f);
    }
    std::vector<FingerEvent> later;
    // Ids with an event already put off. Their later events must follow it, or a lift could
    // overtake its own move.
    std::vector<int> waiting;
    for (const FingerEvent& e : pendingFingers_) {
        if (contains(waiting, e.fingerId)) {
            later.push_back(e);
            continue;
        }
        // Looked up afresh for each event, because adding a touch can move the vector's storage.
        Touch* t = findTouch(e.fingerId);
        const bool settled = t && t->phase != TouchPhase::Began && t->phase != TouchPhase::Ended;
        switch (e.kind) {
            case FingerEvent::Kind::Press:
                // Press, move and lift queued together give Began in the first frame; the move and
                // lift wait, and the second frame applies both and shows Ended. A press for a
                // finger already down is ignored.
                if (!t) {
                    touches_.push_back({e.fingerId, TouchPhase::Began, e.position, Vec2(0.f)});
                } else if (t->phase == TouchPhase::Ended) {
                    later.push_back(e);
                    waiting.push_back(e.fingerId);
                }
                break;
            case FingerEvent::Kind::Move:
            case FingerEvent::Kind::Lift:
                if (!t || (t->phase == TouchPhase::Ended)) break;  // not down: nothing to move
                if (!settled) {
                    later.push_back(e);
                    waiting.push_back(e.fingerId);
                    break;
                }
                // Deltas add up over the frame: x going 10, 14, 13 gives +4 - 1 = 3. The old
                // position is needed here and in the Moved test, so it is overwritten last.
                t->deltaPosition += e.position - t->position;
                if (e.kind == FingerEvent::Kind::Lift) t->phase = TouchPhase::Ended;
                else if (e.position != t->position) t->phase = TouchPhase::Moved;
                t->position = e.position;
                break;
        }
    }
    pendingFingers_ = std::move(later);
}

void Input::applyKeyEvents() {
    pressed_.clear();
    released_.clear();
    std::vector<KeyEvent> later;
    std::vector<int> waiting;
    for (const KeyEvent& e : pendingKeys_) {
        const bool held = contains(held_, e.key);
        // A key may change only once per frame. Down, up, down on a free key spreads over three
        // frames: pressed, released, pressed. Events that change nothing, such as a second down
        // while held, match no branch and are dropped.
        const bool wait = contains(waiting, e.key) || (e.down && !held && contains(released_, e.key)) ||
                          (!e.down && held && contains(pressed_, e.key));
        if (wait) {
            later.push_back(e);
            waiting.push_back(e.key);
        } else if (e.down && !held) {
            held_.push_back(e.key);
            pressed_.push_back(e.key);
        } else if (!e.down && held) {
            std::erase(held_, e.key);
            released_.push_back(e.key);
        }
    }
    pendingKeys_ = std::move(later);
}

}  // namespace engine
