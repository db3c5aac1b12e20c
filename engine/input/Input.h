#pragma once
// What the player's fingers, keys and device tilt did, frame by frame. Everything
// arrives through the injection calls (press, move, lift, setKey, setAcceleration):
// the window's SDL events through SdlInput, tests and scripts directly. Injected events
// queue until the next frame's beginFrame, which turns them into this frame's state.
// A finger that goes down and up between two frames still shows one frame as Began
// and the next as Ended; a key tapped between two frames is likewise pressed one frame
// and released the next. Nothing injected is lost. A game controller's buttons are keys
// of their own (Input::pad) with the same queue; its sticks and triggers read as they
// were last set.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Module.h"
#include "engine/input/Touch.h"
#include "engine/math/Types.h"

namespace engine {

// A game controller's buttons and axes as SDL's game controller names them, whatever the
// make: A is the bottom face button, B the right one, X the left one, Y the top one.
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadButtons = 15;
inline constexpr int kPadAxes = 6;
// By the enumerators' own names ("A", "DpadLeft", "RightTrigger"); none for another.
std::optional<PadButton> padButtonNamed(std::string_view name);
std::optional<PadAxis> padAxisNamed(std::string_view name);

class Input : public Module {
public:
    // A device lying flat, screen up: gravity along -z, in g.
    static constexpr Vec3 kRestingAcceleration{0.f, 0.f, -1.f};
    // Until a window says otherwise; the renderer's headless screen is this size too.
    static constexpr Vec2 kDefaultScreenSize{1280.f, 720.f};

    explicit Input(World& world) : Module(world) {}

    static constexpr FrameStage kStage = FrameStage::Input;
    void beginFrame() override;

    // --- this frame ------------------------------------------------------------
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int fingerId) const;

    // Key names as SDL names keys ("W", "Space", "Escape", "Left"), in any case.
    bool keyHeld(std::string_view name) const { return keyHeld(key(name)); }
    bool keyPressed(std::string_view name) const { return keyPressed(key(name)); }    // went down this frame
    bool keyReleased(std::string_view name) const { return keyReleased(key(name)); }  // went up this frame
    // A key looked up by name once, for code that asks about it every frame.
    struct Key {
        int code = 0;  // none for a name SDL does not know
    };
    static Key key(std::string_view name);
    // A controller button, asked about like a key.
    static Key pad(PadButton button) { return {-1 - static_cast<int>(button)}; }
    bool keyHeld(Key key) const { return contains(held_, key.code); }
    bool keyPressed(Key key) const { return contains(pressed_, key.code); }
    bool keyReleased(Key key) const { return contains(released_, key.code); }

    // The game controller in use: whether there is one, and its axes. Sticks run -1 to 1,
    // x right and y up; triggers 0 (let go) to 1 (pulled all the way).
    bool padConnected() const { return padConnected_; }
    float padAxis(PadAxis axis) const { return padAxes_[static_cast<std::size_t>(axis)]; }

    // Mouse-wheel notches this frame, positive turned away from the player.
    float wheel() const { return wheel_; }

    // The device's acceleration in g, x right, y up the screen, z out of the screen.
    Vec3 acceleration() const { return acceleration_; }

    // Screen size in pixels; touches and the interface are measured in it.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }

    // --- injection ---------------------------------------------------------------
    void press(int fingerId, Vec2 position);
    void move(int fingerId, Vec2 position);
    void lift(int fingerId, Vec2 position);
    // False (and nothing queued) for a name SDL does not know.
    bool setKey(std::string_view name, bool down);
    void setAcceleration(Vec3 g) { acceleration_ = g; }
    void scroll(float notches) { pendingWheel_ += notches; }
    void setPadButton(PadButton button, bool down) { pendingKeys_.push_back({pad(button).code, down}); }
    void setPadAxis(PadAxis axis, float value);
    // Unplugging lets go of every button held and centres every axis.
    void setPadConnected(bool connected);

private:
    struct FingerEvent {
        enum class Kind { Press, Move, Lift };
        Kind kind;
        int fingerId;
        Vec2 position;
    };
    struct KeyEvent {
        int key;
        bool down;
    };
    void applyFingerEvents();
    void applyKeyEvents();
    Touch* findTouch(int fingerId);
    static bool contains(const std::vector<int>& keys, int key);

    std::vector<Touch> touches_;
    std::vector<FingerEvent> pendingFingers_;
    std::vector<KeyEvent> pendingKeys_;
    std::vector<int> held_, pressed_, released_;
    float wheel_ = 0.f, pendingWheel_ = 0.f;
    Vec3 acceleration_ = kRestingAcceleration;
    Vec2 screenSize_ = kDefaultScreenSize;
    bool padConnected_ = false;
    std::array<float, kPadAxes> padAxes_{};
};

}  // namespace engine
