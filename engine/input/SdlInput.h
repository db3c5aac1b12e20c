#pragma once
// Feeds Input from a window's SDL events: touches (fingers numbered 0, 1, 2... in the
// order they land, like a phone's), the left mouse button as finger 0 where there is no
// touch screen, the wheel in notches, keys by their SDL names, the first
// accelerometer SDL finds, and one game controller: the first plugged in, until it is
// unplugged, when the next one still plugged in takes over. Screen positions turn from
// SDL's top-left origin into Input's bottom-left one; stick y turns to point up.
#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

union SDL_Event;
struct _SDL_Sensor;
struct _SDL_GameController;

namespace engine {

class Input;

class SdlInput {
public:
    // `windowSize` in pixels; resizes arrive as events.
    SdlInput(Input& input, Vec2 windowSize);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void handleEvent(const SDL_Event& event);

    static constexpr int kMouseFinger = 0;

private:
    int fingerFor(std::int64_t sdlFinger, bool allocate);
    Vec2 fromWindow(float x, float y) const;
    void openPad(int deviceIndex);
    void closePad();

    Input& input_;
    std::vector<std::int64_t> fingers_;  // index = our finger id; -1 = free
    bool mouseDown_ = false;
    _SDL_Sensor* accelerometer_ = nullptr;
    _SDL_GameController* pad_ = nullptr;
    int padId_ = -1;  // SDL's instance id of pad_
};

}  // namespace engine
