#pragma once
#include "engine/core/Module.h"
#include "engine/core/Random.h"

namespace game {

// The traffic's own seeded random source: cars coming and going draw from it, so the
// rest of the game draws the same numbers with traffic on or off.
class SorteTrafego : public engine::Module {
public:
    explicit SorteTrafego(engine::World& world) : engine::Module(world), random(kSemente) {}
    static constexpr unsigned kSemente = 16;
    engine::Random random;
};

// The traffic random source, once the traffic builder has made it; the world's until then.
engine::Random& sorteTrafego(engine::World& world);

}  // namespace game
