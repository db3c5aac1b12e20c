#pragma once
// A game controller plugged in for a test: SDL's virtual joystick, laid out as a
// standard controller, so its buttons and sticks reach the game the way a real pad's
// do, as SDL events.
#include "engine/input/Input.h"

struct _SDL_Joystick;

namespace engine {
class SdlInput;
}

namespace boleia::testing {

class VirtualPad {
public:
    VirtualPad();  // plugged in
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void set(engine::PadButton button, bool down);
    // Sticks -1 to 1 with y up, triggers 0 to 1, as Input reads them.
    void set(engine::PadAxis axis, float value);
    void unplug();

    // Hands every event SDL has for the game to `sdl`.
    static void deliver(engine::SdlInput& sdl);

private:
    int device_ = -1;
    int id_ = -1;  // SDL's instance id
    _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace boleia::testing
