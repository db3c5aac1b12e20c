#pragma once
#include "content/Sounds/Signal.h"

namespace content::synth {

// The relay's click at each blink of the turn signals.
Buffer turnSignalClick();
// A car's two-tone horn.
Buffer horn();
// Compressed air let out of the brakes.
Buffer airBrake();
// A collision: a thump, breaking noise and ringing metal.
Buffer crash();

}  // namespace content::synth
