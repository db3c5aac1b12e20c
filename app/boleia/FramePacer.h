#pragma once
// The window's frame-rate cap: each frame may start only its share of a second after the
// one before. A frame that ran long is not made up for by hurried ones after it.
#include <chrono>

namespace app {

using FrameClock = std::chrono::steady_clock;

// When the frame after one that started at `started` may start, at `now`, with at most
// `cap` frames a second.
FrameClock::time_point nextFrameStart(FrameClock::time_point started, FrameClock::time_point now, int cap);

}  // namespace app
