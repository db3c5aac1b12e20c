#pragma once
#include "content/Sounds/Signal.h"

namespace content::synth {

// Coins received and paid, for the money notices.
Buffer moneyIn();
Buffer moneyOut();
// A step on the ground; each `seed` gives a slightly different one.
Buffer footstep(std::uint32_t seed);
// Landing after a jump.
Buffer land();

}  // namespace content::synth
