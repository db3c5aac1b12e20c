/*
 * Synthesises the short sounds for money and for the player's feet. Two building blocks serve them
 * all: the money sounds mix two bells a moment apart, while a step and a landing each shape one
 * thud. Every sound is then normalised to a level of its own.
 */
#include "content/Sounds/PlayerSounds.h"

#include <cmath>

namespace content::synth {
namespace {

// A struck bell: a few inharmonic partials dying away, the high ones first.
Buffer bell(double seconds, double hz, double decaySeconds) {
    Buffer out = silence(seconds);
    // Pairs of frequency ratio and gain. The decay is divided by the ratio, so with 0.3 s the 5.4
    // partial gets about 0.056 s.
    const double ratios[][2] = {{1.0, 1.0}, {2.76, 0.4}, {5.4, 0.2}};
    for (const auto& r : ratios) mix(out, ring(seconds, hz * r[0], decaySeconds / r[0]), static_cast<float>(r[1]));
    fadeEdges(out, 0.002, 0.02);
    return out;
}

Buffer thud(double seconds, std::uint32_t seed, double bodyHz, double decaySeconds, double cutoffHz) {
    Buffer out = silence(seconds);
    Noise noise(seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        const double env = std::exp(-t / decaySeconds);
        out[i] = static_cast<float>((0.6 * noise.next() + std::sin(kTau * bodyHz * t)) * env);
    }
    // The second pass makes the cut above cutoffHz steeper than one alone.
    lowPass(out, cutoffHz);
    lowPass(out, cutoffHz);
    return out;
}

}  // namespace

Buffer moneyIn() {
    Buffer out = silence(0.6);
    mix(out, bell(0.2, 1318.5, 0.12), 0.7f);
    mix(out, bell(0.5, 1760.0, 0.3), 1.f, 0.08);
    normalise(out, 0.7f);
    return out;
}

Buffer moneyOut() {
    Buffer out = silence(0.5);
    mix(out, bell(0.25, 784.0, 0.15), 1.f);
    // Starts at 0.12 s and lasts 0.38 s, ending just as the 0.5 s buffer does.
    mix(out, bell(0.38, 523.25, 0.2), 0.9f, 0.12);
    normalise(out, 0.6f);
    return out;
}

Buffer footstep(std::uint32_t seed) {
    // Everything derives from the seed: the same seed repeats the same step, and another moves the
    // body around 75 Hz and the cutoff around 750 Hz.
    Noise vary(seed * 7919u);
    const double body = 75.0 + 15.0 * vary.next();
    const double cutoff = 750.0 + 150.0 * vary.next();
    Buffer out = thud(0.18, seed, body, 0.03, cutoff);
    normalise(out, 0.5f);
    fadeEdges(out, 0.001, 0.03);
    return out;
}

Buffer land() {
    Buffer out = thud(0.35, 61, 60.0, 0.07, 500.0);
    normalise(out, 0.7f);
    fadeEdges(out, 0.001, 0.05);
    return out;
}

}  // namespace content::synth
