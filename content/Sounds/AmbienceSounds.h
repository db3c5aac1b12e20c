#pragma once
#include "content/Sounds/Signal.h"

namespace content::synth {

// The countryside of each region, each a loop of several seconds that joins its own
// start: wind in the pines with a rare bird (highlands); birdsong over crickets (red
// hills); cicadas swelling in the heat (cerrado); larks and a breeze (farmland); surf
// and gulls (coast).
Buffer highlands();
Buffer hills();
Buffer cerrado();
Buffer farmland();
Buffer coast();
// A town heard from its streets: distant traffic's hum under a murmur of voices.
Buffer townMurmur();

}  // namespace content::synth
