#pragma once
#include "content/Sounds/Signal.h"

namespace content::synth {

// The engine working hard: the same loop driven into a rasp, mixed in as the throttle
// opens. Loops like `loop`.
Buffer engineLoad(const Buffer& loop);
// Tyres rolling on asphalt: a low roar that loops.
Buffer tyreRoar();
// Air past the cab: a breathy hiss with a slow swell that loops.
Buffer wind();

}  // namespace content::synth
