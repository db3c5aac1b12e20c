/*
 * Lets a script work the UI by feeding Input with finger, key and controller events, then waiting
 * for frames to carry them to the widgets. A check vets a line's words; the matching
 * WidgetCommands method parses them again, sends its first event at once and returns an Outcome
 * that is polled while later steps run on later frames. Slider and type also write the exact value
 * or text into the widget once the finger has reached it. Fingers put down by press stay in one
 * list, which drag and release search, so what those do depends on earlier lines.
 */
#include "engine/ui/ScriptActions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

using Outcome = ScriptRunner::Outcome;
using Args = ScriptRunner::Args;

// Script fingers are numbered apart from the player's and from `touch`'s usual ones.
constexpr int kFirstScriptFinger = 1000;

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "1.5x" leaves p short of end and is refused. Empty text fails through ec.
bool parseFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// As parseFloat, so "12.5" is refused, and so is a number too large for an int.
bool parseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// The words each action takes, checked on every line before a script starts; the
// actions then read them without checking again.
std::string checkOneWidget(const char* action, const Args& args) {
    return args.size() == 1 ? "" : std::string(action) + " takes one widget";
}

std::string checkDrag(const Args& args) {
    float x, y;
    return args.size() == 3 && parseFloat(args[1], x) && parseFloat(args[2], y)
               ? ""
               : "drag takes a widget and DX DY in reference pixels";
}

std::string checkSlider(const Args& args) {
    float value;
    return args.size() == 2 && parseFloat(args[1], value) ? "" : "slider takes a widget and a value";
}

std::string checkToggle(const Args& args) {
    return args.size() == 2 && (args[1] == "on" || args[1] == "off") ? "" : "toggle takes a widget and on or off";
}

std::string checkType(const Args& args) { return args.size() >= 2 ? "" : "type takes a field and the text"; }

std::string checkTouch(const Args& args) {
    int id;
    float x, y;
    // The count is tested first, so the indexing after it stays inside args.
    return args.size() == 4 && (args[0] == "begin" || args[0] == "move" || args[0] == "end") &&
                   parseInt(args[1], id) && parseFloat(args[2], x) && parseFloat(args[3], y)
               ? ""
               : "touch takes begin, move or end, a finger number and X Y in reference pixels";
}

std::string checkKey(const Args& args) {
    return args.size() == 2 && (args[1] == "down" || args[1] == "up") ? "" : "key takes a key name and down or up";
}

std::string checkPad(const Args& args) {
    if (args.size() == 1 && args[0] == "unplug") return "";
    if (args.size() == 2 && padButtonNamed(args[0]) && (args[1] == "down" || args[1] == "up")) return "";
    if (args.size() == 2 && padAxisNamed(args[0])) {
        // strtof leaves end on the terminator only when it used the whole text, but it does that
        // for empty text too, hence the separate test. NaN fails both comparisons; "0.5" passes
        // and "1.5" does not.
        char* end = nullptr;
        const float v = std::strtof(args[1].c_str(), &end);
        if (end && *end == '\0' && !args[1].empty() && v >= -1.f && v <= 1.f) return "";
    }
    return "pad takes a button and down or up, an axis and a value from -1 to 1, or unplug";
}

std::string checkScreenshot(const Args& args) { return args.size() == 1 ? "" : "screenshot takes a file name"; }

// Runs each of `later` before one of the following frames, then lets the script go on
// after one more frame.
Outcome overFrames(World& world, std::vector<std::function<void()>> later) {
    // Shared, so that copies of the callable below count through one and the same position.
    auto next = std::make_shared<std::size_t>(0);
    const auto frame = std::make_shared<std::uint64_t>(world.time().frameCount());
    return Outcome::wait([&world, later = std::move(later), next, frame] {
        // Polling twice in one frame must not run two steps. With one step and a start in frame
        // 10, frame 11 runs the step and frame 12 ends the wait; with no steps, frame 11 ends it.
        if (world.time().frameCount() == *frame) return false;
        *frame = world.time().frameCount();
        if (*next == later.size()) return true;
        later[(*next)++]();
        return false;
    });
}

// Keeps what has to last from one script line to the next: the fingers held down and the next free
// finger number.
class WidgetCommands {
public:
    WidgetCommands(ScriptRunner& runner, World& world)
        : runner_(runner), world_(world), input_(world.module<Input>()), ui_(world.module<UiSystem>()) {}

    Outcome click(const Args& args);
    Outcome press(const Args& args);
    Outcome release(const Args& args);
    Outcome drag(const Args& args);
    Outcome slider(const Args& args);
    Outcome toggle(const Args& args);
    Outcome type(const Args& args);
    Outcome touch(const Args& args);
    Outcome key(const Args& args);
    Outcome pad(const Args& args);
    Outcome screenshot(const Args& args);

private:
    struct Held {
        Ref<GameObject> object;
        int finger;  // kNoFinger: it was hidden when pressed, so no finger went down
        // Where the finger was last put, in screen pixels; drag moves it on, and release lifts
        // there.
        Vec2 at;
    };
    static constexpr int kNoFinger = -1;
    // The widget named by `name` and the screen point at its centre. False with `error`
    // set when it does not exist or is on no canvas; `hidden` when it is not shown.
    bool locate(const std::string& action, const std::string& name, GameObject*& object, Vec2& at,
                bool& hidden, std::string& error);
    // Presses and lifts at `at`; `afterLift`, if given, runs one frame after the lift.
    Outcome tap(GameObject& object, Vec2 at, std::function<void()> afterLift = {});
    void noteWhereItLands(const std::string& action, const GameObject& object, Vec2 at) const;
    Held* held(const GameObject* object);
    // Screen pixels per reference pixel, worked out at each use from the current screen size.
    float scale() const { return Canvas::scaleFor(input_.screenSize()); }

    ScriptRunner& runner_;
    World& world_;
    Input& input_;
    UiSystem& ui_;
    std::vector<Held> held_;
    // Counts up and is not reused, so a tap made while another finger is held gets a number of its
    // own.
    int nextFinger_ = kFirstScriptFinger;
};

// `at` and `hidden` are written only on success, so callers read them after a true result alone.
// The canvas is looked for before visibility, so a hidden widget on no canvas is still a failure.
bool WidgetCommands::locate(const std::string& action, const std::string& name, GameObject*& object, Vec2& at,
                            bool& hidden, std::string& error) {
    std::string why;
    object = runner_.resolve(name, why);
    if (!object) {
        error = action + ": " + why;
        return false;
    }
    const auto placement = place(*object);
    if (!placement) {
        error = action + ": " + name + " is on no canvas";
        return false;
    }
    at = placement->screenCenter();
    hidden = !object->activeInHierarchy();
    if (hidden) Log::info(action + " " + name + ": it is hidden, so nothing happens");
    return true;
}

// Only logs; the press goes ahead wherever it lands. A hit on a child, such as a label inside a
// button, counts as hitting the widget.
void WidgetCommands::noteWhereItLands(const std::string& action, const GameObject& object, Vec2 at) const {
    const GameObject* hit = ui_.raycast(at);
    if (hit && (hit == &object || hit->transform().isChildOf(object.transform()))) return;
    Log::info(action + " " + object.path() + ": the finger lands on " + (hit ? hit->path() : "no widget"));
}

// The pointer reaches into held_, so it is good only until an entry is added or erased.
WidgetCommands::Held* WidgetCommands::held(const GameObject* object) {
    for (Held& h : held_)
        if (h.object.get() == object) return &h;
    return nullptr;
}

// Pressed in frame 10, the finger lifts in 11, `afterLift` runs in 12 and the script goes on in
// 13; without `afterLift` it goes on in 12.
Outcome WidgetCommands::tap(GameObject& object, Vec2 at, std::function<void()> afterLift) {
    noteWhereItLands("click", object, at);
    const int finger = nextFinger_++;
    input_.press(finger, at);
    // The finger and point are captured by value because the lift runs after this call has
    // returned.
    std::vector<std::function<void()>> later{[this, finger, at] { input_.lift(finger, at); }};
    if (afterLift) later.push_back(std::move(afterLift));
    return overFrames(world_, std::move(later));
}

Outcome WidgetCommands::click(const Args& args) {
    GameObject* object;
    Vec2 at;
    bool hidden;
    std::string error;
    if (!locate("click", args[0], object, at, hidden, error)) return Outcome::fail(error);
    return hidden ? Outcome::done() : tap(*object, at);
}

Outcome WidgetCommands::press(const Args& args) {
    GameObject* object;
    Vec2 at;
    bool hidden;
    std::string error;
    if (!locate("press", args[0], object, at, hidden, error)) return Outcome::fail(error);
    // Tested before `hidden`, so an object has at most one entry, even one pressed while hidden.
    if (held(object)) return Outcome::fail("press: " + args[0] + " is already held; release it first");
    if (hidden) {
        // Recorded although no finger goes down, so that the matching release finds an entry
        // instead of failing the script.
        held_.push_back({object, kNoFinger, at});
        return Outcome::done();
    }
    noteWhereItLands("press", *object, at);
    held_.push_back({object, nextFinger_++, at});
    input_.press(held_.back().finger, at);
    return overFrames(world_, {});
}

Outcome WidgetCommands::release(const Args& args) {
    std::string why;
    // Resolves the name without locate, so a widget that was hidden or left its canvas after the
    // press can still be released.
    GameObject* object = runner_.resolve(args[0], why);
    if (!object) return Outcome::fail("release: " + why);
    Held* h = held(object);
    if (!h) return Outcome::fail("release: " + args[0] + " is not held; press it first");
    // Kept in a local because the erase below invalidates h.
    const bool landed = h->finger != kNoFinger;
    if (landed) input_.lift(h->finger, h->at);
    std::erase_if(held_, [&](const Held& x) { return x.object.get() == object; });
    return landed ? overFrames(world_, {}) : Outcome::done();
}

Outcome WidgetCommands::drag(const Args& args) {
    Vec2 delta;
    parseFloat(args[1], delta.x);
    parseFloat(args[2], delta.y);
    // At a scale of 2, a DX of 10 moves the finger 20 screen pixels.
    delta *= scale();
    std::string why;
    GameObject* object = runner_.resolve(args[0], why);
    // An unresolved name is not reported here; it falls through to locate, which fails with the
    // reason.
    if (Held* h = object ? held(object) : nullptr) {
        if (h->finger == kNoFinger) return Outcome::done();
        // Drags add up: each starts from where the last one left the finger, which stays down
        // until release.
        h->at += delta;
        input_.move(h->finger, h->at);
        return overFrames(world_, {});
    }
    Vec2 at;
    bool hidden;
    std::string error;
    if (!locate("drag", args[0], object, at, hidden, error)) return Outcome::fail(error);
    if (hidden) return Outcome::done();
    noteWhereItLands("drag", *object, at);
    const int finger = nextFinger_++;
    input_.press(finger, at);
    // Press, move and lift fall on three successive frames, and the lift is at the point the move
    // reached.
    return overFrames(world_, {[this, finger, to = at + delta] { input_.move(finger, to); },
                               [this, finger, to = at + delta] { input_.lift(finger, to); }});
}

Outcome WidgetCommands::slider(const Args& args) {
    float value = 0;
    parseFloat(args[1], value);
    GameObject* object;
    Vec2 at;
    bool hidden;
    std::string error;
    if (!locate("slider", args[0], object, at, hidden, error)) return Outcome::fail(error);
    Slider* slider = object->getComponent<Slider>();
    // Comes before the hidden test, so naming the wrong kind of widget fails even while it is
    // hidden.
    if (!slider) return Outcome::fail("slider: " + args[0] + " is not a slider");
    if (hidden) return Outcome::done();
    // Press where the value lies; once the press has reached the slider, put the exact
    // value (a finger's position only comes near it), then lift.
    const Placement placement = *place(*object);
    const int axis = slider->direction == Slider::Direction::LeftToRight ? 0 : 1;
    const float span = slider->maxValue() - slider->minValue();
    // For a range of 0 to 10, a value of 2.5 gives 0.25. A range of no width would divide by zero,
    // so it presses at the start.
    const float t = span == 0.f ? 0.f : std::clamp((value - slider->minValue()) / span, 0.f, 1.f);
    Vec2 local = placement.rect.center();
    // With the rectangle starting at -100 and 200 long, 0.25 lands at -50; across the slider the
    // point stays central.
    local[axis] = placement.rect.min[axis] + t * placement.rect.size[axis];
    at = placement.screenPoint(local);
    noteWhereItLands("slider", *object, at);
    const int finger = nextFinger_++;
    input_.press(finger, at);
    Ref<Slider> target(slider);
    return overFrames(world_, {[this, target, value, finger, at] {
        // A slider that did not take the press, being disabled or covered, keeps its value. The
        // Ref is asked again because a frame has passed since it was made.
        if (Slider* s = target.get(); s && s->isPressed()) s->setValue(value);
        input_.lift(finger, at);
    }});
}

Outcome WidgetCommands::toggle(const Args& args) {
    GameObject* object;
    Vec2 at;
    bool hidden;
    std::string error;
    if (!locate("toggle", args[0], object, at, hidden, error)) return Outcome::fail(error);
    Toggle* toggle = object->getComponent<Toggle>();
    if (!toggle) return Outcome::fail("toggle: " + args[0] + " is not a toggle");
    // A click can only flip the toggle, so one already in the wanted state must not be tapped.
    if (hidden || toggle->isOn() == (args[1] == "on")) return Outcome::done();
    return tap(*object, at);
}

Outcome WidgetCommands::type(const Args& args) {
    std::string text = args[1];
    // Joined before unquoting, so that quotes around several words reach unquote as one text.
    for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
    text = ScriptRunner::unquote(text);
    GameObject* object;
    Vec2 at;
    bool hidden;
    std::string error;
    if (!locate("type", args[0], object, at, hidden, error)) return Outcome::fail(error);
    InputField* field = object->getComponent<InputField>();
    if (!field) return Outcome::fail("type: " + args[0] + " is not a text field");
    if (hidden) return Outcome::done();
    Ref<InputField> target(field);
    return tap(*object, at, [target, text] {
        // Without focus the click did not reach the field, and its text is left alone.
        if (InputField* f = target.get(); f && f->focused()) {
            f->setText(text);
            f->endEdit();
        }
    });
}

// The script picks the finger number itself, and held_ plays no part: a finger begun here stays
// down until its own end line.
Outcome WidgetCommands::touch(const Args& args) {
    int id = 0;
    Vec2 at;
    parseInt(args[1], id);
    parseFloat(args[2], at.x);
    parseFloat(args[3], at.y);
    at *= scale();
    if (args[0] == "begin") input_.press(id, at);
    if (args[0] == "move") input_.move(id, at);
    if (args[0] == "end") input_.lift(id, at);
    return overFrames(world_, {});
}

Outcome WidgetCommands::key(const Args& args) {
    // checkKey does not look at the name, so an unknown key fails only when its line is reached.
    if (!input_.setKey(args[0], args[1] == "down")) return Outcome::fail("key: SDL knows no key named " + args[0]);
    return overFrames(world_, {});
}

Outcome WidgetCommands::pad(const Args& args) {
    if (args[0] == "unplug") {
        input_.setPadConnected(false);
        return overFrames(world_, {});
    }
    // Plugs the controller in before its first input, and again when a line follows an unplug.
    if (!input_.padConnected()) input_.setPadConnected(true);
    // checkPad has already found the name to be a button or an axis, so one that is no button can
    // be read as an axis directly.
    if (const auto button = padButtonNamed(args[0])) input_.setPadButton(*button, args[1] == "down");
    else input_.setPadAxis(*padAxisNamed(args[0]), std::strtof(args[1].c_str(), nullptr));
    return overFrames(world_, {});
}

// A folder that is not there is caught here; a write that fails later (a full disk)
// reaches the log as an error from the window.
Outcome WidgetCommands::screenshot(const Args& args) {
    const Renderer* renderer = world_.findModule<Renderer>();
    Window* window = renderer ? renderer->window() : nullptr;
    if (!window) return Outcome::fail("screenshot needs a window, and this run has none");
    const std::filesystem::path file = ScriptRunner::unquote(args[0]);
    // A bare file name has an empty parent, which is_directory would not find; "." stands for the
    // current folder.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return Outcome::fail("screenshot: there is no folder " + folder.string());
    auto written = std::make_shared<bool>(false);
    // The flag is set whether or not the write succeeded, so a failed one does not leave the
    // script waiting. It is shared because the callback can come after this method returns.
    window->screenshot(file, [written](bool, const std::string&) { *written = true; });
    return Outcome::wait([written] { return *written; });
}

}  // namespace

void addWidgetCommands(ScriptRunner& runner, World& world) {
    // One object is shared by all the commands, so a release finds what an earlier press recorded.
    // It keeps references to runner and world, which have to outlive it.
    auto commands = std::make_shared<WidgetCommands>(runner, world);
    const auto add = [&](const char* name, Outcome (WidgetCommands::*action)(const Args&), ScriptRunner::Check check) {
        runner.addCommand(
            name, [commands, action](const Args& args) { return (*commands.*action)(args); }, std::move(check));
    };
    const auto oneWidget = [](const char* action) {
        return [action](const Args& args) { return checkOneWidget(action, args); };
    };
    add("click", &WidgetCommands::click, oneWidget("click"));
    add("press", &WidgetCommands::press, oneWidget("press"));
    add("release", &WidgetCommands::release, oneWidget("release"));
    add("drag", &WidgetCommands::drag, checkDrag);
    add("slider", &WidgetCommands::slider, checkSlider);
    add("toggle", &WidgetCommands::toggle, checkToggle);
    add("type", &WidgetCommands::type, checkType);
    add("touch", &WidgetCommands::touch, checkTouch);
    add("key", &WidgetCommands::key, checkKey);
    add("pad", &WidgetCommands::pad, checkPad);
    // Looked up afresh at each query; no focus gives a JSON null.
    runner.addState("focus", [&world]() -> nlohmann::json {
        const Selectable* focus = world.module<UiSystem>().padFocused();
        return focus ? nlohmann::json(focus->gameObject().name()) : nlohmann::json(nullptr);
    });
    add("screenshot", &WidgetCommands::screenshot, checkScreenshot);
}

}  // namespace engine
