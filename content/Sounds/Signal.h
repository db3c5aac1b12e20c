#pragma once
// Building blocks of the synthesised sounds: mono buffers of float samples at one rate.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::synth {

inline constexpr int kRate = 22050;  // samples per second
inline constexpr double kTau = 6.283185307179586;

using Buffer = std::vector<float>;

Buffer silence(double seconds);
inline double timeAt(std::size_t i) { return static_cast<double>(i) / kRate; }

// White noise in [-1, 1] from a fixed seed, the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next();

private:
    std::uint32_t state_;
};

// A sine at `hz` dying away by a factor e every `decaySeconds`: one ringing partial.
Buffer ring(double seconds, double hz, double decaySeconds, double phase = 0.0);

// One-pole filters. A `looping` buffer is filtered as if it repeated, so it still
// joins up with its own start.
void lowPass(Buffer& b, double cutoffHz, bool looping = false);
void highPass(Buffer& b, double cutoffHz);

// Noise of `seconds` that joins its own start, band-limited between the two cutoffs.
Buffer loopedNoise(double seconds, std::uint32_t seed, double lowHz, double highHz);

// Adds `a` (times `gain`) into `into`, starting `at` seconds in; `into` grows to fit.
void mix(Buffer& into, const Buffer& a, float gain = 1.f, double at = 0.0);
// Scales the buffer so its loudest sample is `peak`.
void normalise(Buffer& b, float peak);
// Short linear ramps at both ends, so a one-shot starts and stops without a click.
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);

}  // namespace content::synth
