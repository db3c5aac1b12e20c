#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr std::int64_t kFree = -1;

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
}

SdlInput::~SdlInput() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

Vec2 SdlInput::fromWindow(float x, float y) const { return {x, input_.screenSize().y - y}; }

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
                fingers_[static_cast<std::size_t>(id)] = kFree;
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as a mouse; those already came as fingers.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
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
            input_.scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                           : event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            input_.setKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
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
