/*
 * Translates SDL events into Input's injection calls. The constructor sets the screen size and
 * starts the sensor and controller subsystems; handleEvent then takes one event at a time, maps
 * its ids and coordinates, and passes it on. Finger slots, the mouse flag and the open
 * controller's instance id carry over between events, so that moves and releases are matched to
 * what began them. The Input must outlive this object, since closing the controller reports to it.
 */
#include "engine/input/SdlInput.h"

#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr std::int64_t kFree = -1;

// Our names of the controller's parts are SDL's numbers.
static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT &&
              kPadButtons == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
// handleEvent casts SDL's numbers straight to these enums, so a mismatch has to stop the build.
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT &&
              kPadAxes == SDL_CONTROLLER_AXIS_MAX);

// A sensor that fails to open is passed over for the next one. With null, Input keeps its resting
// acceleration.
SDL_Sensor* openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            if (SDL_Sensor* sensor = SDL_SensorOpen(i)) return sensor;
    return nullptr;
}

}  // namespace

SdlInput::SdlInput(Input& input, Vec2 windowSize) : input_(input), accelerometer_(openAccelerometer()) {
    input_.setScreenSize(windowSize);
    if (!accelerometer_) Log::info("No accelerometer: the device reads as lying flat");
    // Controllers plugged in already arrive as added events, like those plugged in later.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::error(std::string("no game controllers: ") + SDL_GetError());
}

// Devices are closed before the subsystem that owns them shuts down.
SdlInput::~SdlInput() {
    closePad();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// Takes a device index, which SDL uses only for opening; later events carry the instance id kept
// in padId_. While one controller is open, others are ignored.
void SdlInput::openPad(int deviceIndex) {
    if (pad_ || !SDL_IsGameController(deviceIndex)) return;
    pad_ = SDL_GameControllerOpen(deviceIndex);
    if (!pad_) return Log::error(std::string("game controller not opened: ") + SDL_GetError());
    padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    input_.setPadConnected(true);
    const char* name = SDL_GameControllerName(pad_);
    Log::info(std::string("game controller: ") + (name ? name : "unnamed"));
}

void SdlInput::closePad() {
    if (!pad_) return;
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    padId_ = -1;
    input_.setPadConnected(false);
}

// With a 720-pixel-high screen, a window y of 100 becomes 620.
Vec2 SdlInput::fromWindow(float x, float y) const { return {x, input_.screenSize().y - y}; }

// Gives SDL's finger id a small slot number, reusing the lowest free one. If fingers 71 and 72
// hold slots 0 and 1 and 71 lifts, the next finger gets 0. Without `allocate`, an unknown finger
// gives -1 and its event is dropped.
int SdlInput::fingerFor(std::int64_t sdlFinger, bool allocate) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == sdlFinger) return static_cast<int>(i);
    if (!allocate) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == kFree) {
            fingers_[i] = sdlFinger;
            return static_cast<int>(i);
        }
    fingers_.push_back(sdlFinger);
    return static_cast<int>(fingers_.size() - 1);
}

void SdlInput::handleEvent(const SDL_Event& event) {
    const Vec2 screen = input_.screenSize();
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                input_.setScreenSize({static_cast<float>(event.window.data1),
                                      static_cast<float>(event.window.data2)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Vec2 at{event.tfinger.x * screen.x, (1.f - event.tfinger.y) * screen.y};
            const int id = fingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (event.type == SDL_FINGERDOWN) input_.press(id, at);
            if (event.type == SDL_FINGERMOTION) input_.move(id, at);
            if (event.type == SDL_FINGERUP) {
                input_.lift(id, at);
                // A new finger may take this id before the next frame; Input then holds its press
                // back until Ended has been shown.
                fingers_[static_cast<std::size_t>(id)] = kFree;
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as a mouse; those already came as fingers.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // With a touch device present the mouse is ignored, as it would share id 0 with the
            // first finger. mouseDown_ records an accepted press, so moves and releases without
            // one go nowhere.
            if (SDL_GetNumTouchDevices() > 0 || mouseDown_) break;
            mouseDown_ = true;
            input_.press(kMouseFinger, fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            input_.move(kMouseFinger, fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            input_.lift(kMouseFinger, fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEWHEEL:
            // Flipped scrolling reports the opposite sign; negating it keeps positive as away from
            // the player.
            input_.scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                           : event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            input_.setKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            openPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is an instance id, not the device index of an added event. Closing
            // first clears pad_, which openPad requires, and the loop goes on past controllers
            // that fail to open.
            if (event.cdevice.which != padId_) break;
            closePad();
            for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) openPad(i);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Button codes of 15 and up have no PadButton, so they are dropped.
            if (event.cbutton.which != padId_ || event.cbutton.button >= kPadButtons) break;
            input_.setPadButton(static_cast<PadButton>(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            if (event.caxis.which != padId_ || event.caxis.axis >= kPadAxes) break;
            const auto axis = static_cast<PadAxis>(event.caxis.axis);
            // SDL's range is -32768 to 32767, so the low end gives about -1.00003, which
            // setPadAxis clamps.
            const float value = static_cast<float>(event.caxis.value) / 32767.f;
            input_.setPadAxis(axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value);
            break;
        }
        case SDL_SENSORUPDATE:
            // SDL gives m/s^2 pointing away from the ground; the game reads gravity in g.
            if (accelerometer_ && event.sensor.which == SDL_SensorGetInstanceID(accelerometer_))
                input_.setAcceleration(Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) *
                                       (-1.f / SDL_STANDARD_GRAVITY));
            break;
        default:
            break;
    }
}

}  // namespace engine
