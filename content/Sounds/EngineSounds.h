#pragma once
#include "content/Sounds/Signal.h"

namespace content::synth {

// An idling engine that loops without a seam; pitch raises it with the revs.
// `firingHz` is how many cylinders fire a second: about 30 for a truck's six at idle.
Buffer engineLoop(double firingHz, std::uint32_t seed);
// The same engine heard from the cab: duller and closer.
Buffer engineInterior(const Buffer& loop);
// The turbo's whistle and the blow-off as the gear goes up.
Buffer turbo();
// The starter cranking, the engine catching and settling to idle.
Buffer engineStart();
// The starter cranking and giving up.
Buffer engineStartFailed();
// The engine running down to a stop.
Buffer engineStop();

}  // namespace content::synth
