/*
 * Builds one-shot vehicle sounds from decaying noise, ringing sines and summed harmonics. Each
 * sound is laid out in a buffer of its full length, brought to its peak by normalise, then passed
 * to fadeEdges. The fades come last because they only lower samples, so the peak still holds and
 * both ends reach zero. Noise seeds are fixed, so the samples repeat from run to run.
 */
#include "content/Sounds/VehicleSounds.h"

#include <cmath>

namespace content::synth {
namespace {

// White noise under an envelope that falls by a factor e every `decaySeconds`, starting at full
// strength with no attack.
Buffer noiseBurst(double seconds, std::uint32_t seed, double decaySeconds) {
    Buffer out = silence(seconds);
    Noise noise(seed);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = noise.next() * static_cast<float>(std::exp(-timeAt(i) / decaySeconds));
    return out;
}

}  // namespace

Buffer turnSignalClick() {
    Buffer tick = noiseBurst(0.02, 5, 0.0015);
    mix(tick, ring(0.02, 1900.0, 0.004), 0.6f);
    Buffer out = silence(0.06);
    mix(out, tick);
    // The echo runs from 0.022 to 0.042 s, inside the 0.06 s buffer, so mix does not lengthen it.
    mix(out, tick, 0.35f, 0.022);  // the relay's contact bouncing back
    normalise(out, 0.6f);
    fadeEdges(out, 0.0005, 0.005);
    return out;
}

Buffer horn() {
    Buffer out = silence(0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        double v = 0.0;
        for (double hz : {400.0, 500.0}) {
            // Eight harmonics by the angle-sum recurrence rather than eight sines.
            const double s1 = std::sin(kTau * hz * t), c1 = std::cos(kTau * hz * t);
            double s = s1, c = c1;
            for (int k = 1; k <= 8; ++k) {
                // Harmonic k at 1/k strength gives a bright, sawtooth-like tone. The highest, 8 x
                // 500 = 4000 Hz, stays well below half the sample rate.
                v += s / k;
                // Held apart because the cosine's update below still needs the old sine.
                const double next = s * c1 + c * s1;
                c = c * c1 - s * s1;
                s = next;
            }
        }
        out[i] = static_cast<float>(v);
    }
    lowPass(out, 3000.0);
    normalise(out, 0.8f);
    fadeEdges(out, 0.015, 0.06);
    return out;
}

Buffer airBrake() {
    Buffer out = silence(0.8);
    Noise noise(9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        // A 10 ms rise, then a decay; both formulas give 1 at 0.01 s, so they meet without a step.
        const double hiss = t < 0.01 ? t / 0.01 : std::exp(-(t - 0.01) / 0.25);
        out[i] = noise.next() * static_cast<float>(hiss);
    }
    highPass(out, 1500.0);
    lowPass(out, 7000.0);
    normalise(out, 0.6f);
    fadeEdges(out, 0.002, 0.05);
    return out;
}

Buffer crash() {
    Buffer out = silence(1.2);
    // The thump drops in pitch as the body gives.
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        out[i] = static_cast<float>(std::sin(kTau * phase) * std::exp(-t / 0.15));
        // Phase is summed in cycles so the pitch can slide smoothly, from 80 Hz at the start
        // towards 45.
        phase += (45.0 + 35.0 * std::exp(-t / 0.1)) / kRate;
    }
    Buffer smash = noiseBurst(1.0, 3, 0.22);
    lowPass(smash, 3000.0);
    mix(out, smash, 1.4f);
    // Each row is hertz, decay in seconds and gain. The hertz figure also serves as the starting
    // phase, so the partials do not all begin at zero.
    const double partials[][3] = {{420, 0.6, 0.5}, {1130, 0.45, 0.35}, {1790, 0.4, 0.3}, {2650, 0.3, 0.25},
                                  {3320, 0.25, 0.2}};
    for (const auto& p : partials) mix(out, ring(1.2, p[0], p[1], p[0]), static_cast<float>(p[2]));
    // Debris settling.
    Noise scatter(4);
    for (int n = 0; n < 12; ++n) {
        // Maps the noise to 0.1 to 0.6 s, so the last 0.03 s burst still ends inside the buffer.
        const double at = 0.1 + 0.5 * (scatter.next() * 0.5 + 0.5);
        mix(out, noiseBurst(0.03, 100 + n, 0.006), 0.5f, at);
    }
    normalise(out, 0.9f);
    fadeEdges(out, 0.001, 0.1);
    return out;
}

}  // namespace content::synth
