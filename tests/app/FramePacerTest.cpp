/*
 * Checks that nextFrameStart puts the next frame 1/cap of a second after this one's start, or at
 * the end of the work if that took longer.
 */
#include <gtest/gtest.h>

#include "app/boleia/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using app::FrameClock;

TEST(FramePacerTest, AFrameWaitsOutItsShareOfASecondButALongOneIsNotMadeUpFor) {
    struct Case {
        int cap;
        FrameClock::duration work;  // how long the frame took
        FrameClock::duration next;  // when the next may start, from this one's start
    };
    // At a cap of 30 the share is 33.3 ms: 5 ms of work waits it out, 40 ms is past it.
    for (const Case& c : {Case{30, 5ms, 33333333ns}, Case{60, 5ms, 16666667ns}, Case{60, 0ms, 16666667ns},
                          Case{30, 40ms, 40ms}, Case{60, 20ms, 20ms}}) {
        const FrameClock::time_point start{1s};
        const auto next = app::nextFrameStart(start, start + c.work, c.cap);
        EXPECT_NEAR(std::chrono::duration<double>(next - start).count(), std::chrono::duration<double>(c.next).count(),
                    1e-6)
            << c.cap << " a second, a frame of " << std::chrono::duration<double>(c.work).count() << " s";
    }
}

}  // namespace
