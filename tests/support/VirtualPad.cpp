/*
 * Feeds made-up controller input through SDL's own joystick path. The constructor attaches and
 * opens a virtual device, the `set` calls store its state, and `deliver` makes SDL turn that state
 * into events and passes them on. A `set` without a later `deliver` therefore does not reach the
 * game.
 */
#include "tests/support/VirtualPad.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/input/SdlInput.h"

namespace boleia::testing {

VirtualPad::VirtualPad() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) throw std::runtime_error(SDL_GetError());
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    // One bit for each button present: 15 buttons give 0x7fff.
    desc.button_mask = (1u << desc.nbuttons) - 1u;
    desc.axis_mask = (1u << desc.naxes) - 1u;
    desc.name = "Controle de teste";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    if (device_ < 0) throw std::runtime_error(SDL_GetError());
    joystick_ = SDL_JoystickOpen(device_);
    if (!joystick_) throw std::runtime_error(SDL_GetError());
    // Device indices shift as devices come and go; the instance id does not, so unplug searches by
    // it.
    id_ = SDL_JoystickInstanceID(joystick_);
}

VirtualPad::~VirtualPad() {
    unplug();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::set(engine::PadButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(button), down ? SDL_PRESSED : SDL_RELEASED);
}

// A trigger at 0 gives -32768 and at 1 gives 32767; a stick's y at 1 gives -32767. Nothing is
// clamped, so values must stay in range to fit 16 bits.
void VirtualPad::set(engine::PadAxis axis, float value) {
    const bool trigger = axis == engine::PadAxis::LeftTrigger || axis == engine::PadAxis::RightTrigger;
    const bool vertical = axis == engine::PadAxis::LeftY || axis == engine::PadAxis::RightY;
    // A trigger's whole travel is the axis's whole range; SDL's stick y points down.
    const float raw = trigger ? -32768.f + value * 65535.f : (vertical ? -value : value) * 32767.f;
    SDL_JoystickSetVirtualAxis(joystick_, static_cast<int>(axis), static_cast<Sint16>(raw));
}

void VirtualPad::unplug() {
    // Makes a second call harmless, as when the destructor follows a test's own unplug.
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
}

void VirtualPad::deliver(engine::SdlInput& sdl) {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) sdl.handleEvent(event);
}

}  // namespace boleia::testing
