#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's seeded random source: a run with the same seed draws the same numbers.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // An integer in [min, max): the upper end is excluded; min when max <= min.
    int range(int min, int max);
    // A float in [min, max]: both ends included.
    float range(float min, float max);
    // A float in [0, 1].
    float value() { return range(0.f, 1.f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
