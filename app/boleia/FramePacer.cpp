/*
 * Works out when the next frame may start; cap must be above zero, as it divides.
 */
#include "app/boleia/FramePacer.h"

#include <algorithm>

namespace app {

FrameClock::time_point nextFrameStart(FrameClock::time_point started, FrameClock::time_point now, int cap) {
    const auto share = std::chrono::duration_cast<FrameClock::duration>(std::chrono::duration<double>(1.0 / cap));
    // At a cap of 50 the share is 20 ms; after a 30 ms frame, now wins.
    return std::max(started + share, now);
}

}  // namespace app
