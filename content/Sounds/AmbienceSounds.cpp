#include "content/Sounds/AmbienceSounds.h"

#include <array>
#include <cmath>

namespace content::synth {
namespace {

// A sine from a table: the loops take millions of them while the driving scene loads,
// and the library's cost a fifth of the whole synthesis.
double sine(double radians) {
    static constexpr int kSize = 4096;
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(kTau * i / kSize));
        return t;
    }();
    double turns = radians / kTau;
    turns -= std::floor(turns);
    const double at = turns * kSize;
    const auto i = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

// Adds `a` into the loop `into` from `at` seconds, wrapping past its end to its start.
void mixLooped(Buffer& into, const Buffer& a, float gain, double at) {
    const std::size_t start = static_cast<std::size_t>(std::lround(at * kRate));
    for (std::size_t i = 0; i < a.size(); ++i) into[(start + i) % into.size()] += gain * a[i];
}

// Looped band noise at full scale, ready to be mixed.
Buffer band(double seconds, std::uint32_t seed, double lowHz, double highHz) {
    Buffer out = loopedNoise(seconds, seed, lowHz, highHz);
    normalise(out, 1.f);
    return out;
}

// A swell repeating a whole number of times over the loop.
void swell(Buffer& b, int cycles, double depth, double phase = 0.0) {
    const double n = static_cast<double>(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] *= static_cast<float>(1.0 - depth + depth * (0.5 + 0.5 * sine(kTau * cycles * i / n + phase)));
}

// One chirp: a whistle gliding from `fromHz` to `toHz`, with a little second harmonic.
Buffer chirp(double seconds, double fromHz, double toHz) {
    Buffer out = silence(seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i) / seconds;
        phase += kTau * (fromHz + (toHz - fromHz) * t) / kRate;
        const double envelope = sine(kTau / 2.0 * t);
        out[i] = static_cast<float>(envelope * envelope * (sine(phase) + 0.2 * sine(2.0 * phase)));
    }
    return out;
}

// A phrase of `notes` chirps around `hz`, each a little different.
Buffer phrase(Noise& n, int notes, double hz, double spread) {
    Buffer out;
    double at = 0.0;
    for (int k = 0; k < notes; ++k) {
        const double length = 0.05 + 0.05 * (0.5 + 0.5 * n.next());
        const double from = hz * (1.0 + spread * n.next()), to = hz * (1.0 + spread * n.next());
        mix(out, chirp(length, from, to), 1.f, at);
        at += length + 0.03 + 0.04 * (0.5 + 0.5 * n.next());
    }
    return out;
}

// Birds calling now and then over the loop: `phrases` phrases at random times.
void birds(Buffer& into, std::uint32_t seed, int phrases, double hz, float gain) {
    Noise n(seed);
    const double seconds = static_cast<double>(into.size()) / kRate;
    for (int k = 0; k < phrases; ++k) {
        const double at = seconds * (0.5 + 0.5 * n.next());
        const int notes = 2 + static_cast<int>(3.0 * (0.5 + 0.5 * n.next()));
        mixLooped(into, phrase(n, notes, hz * (1.0 + 0.15 * n.next()), 0.12), gain * (0.6f + 0.4f * n.next()), at);
    }
}

// Insects: a high band of noise pulsed `pulseHz` times a second.
Buffer insects(double seconds, std::uint32_t seed, double hz, double pulseHz) {
    Buffer out = band(seconds, seed, hz * 0.8, hz * 1.25);
    // A whole number of pulses over the loop, so it joins up.
    const double pulses = std::round(pulseHz * seconds);
    const double n = static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double p = 0.5 + 0.5 * sine(kTau * pulses * i / n);
        out[i] *= static_cast<float>(p * p);
    }
    return out;
}

}  // namespace

Buffer highlands() {
    Buffer out = band(8.0, 31, 300.0, 2500.0);
    swell(out, 1, 0.6);
    swell(out, 3, 0.3, 2.0);
    for (float& x : out) x *= 0.6f;
    birds(out, 32, 2, 2600.0, 0.25f);
    normalise(out, 0.6f);
    return out;
}

Buffer hills() {
    Buffer out = band(8.0, 41, 150.0, 900.0);
    for (float& x : out) x *= 0.15f;
    mix(out, insects(8.0, 42, 4200.0, 18.0), 0.12f);
    birds(out, 43, 7, 3200.0, 0.45f);
    normalise(out, 0.6f);
    return out;
}

Buffer cerrado() {
    Buffer out = insects(8.0, 51, 5200.0, 90.0);
    swell(out, 2, 0.7);
    mix(out, band(8.0, 52, 150.0, 800.0), 0.15f);
    birds(out, 53, 2, 1800.0, 0.35f);
    normalise(out, 0.6f);
    return out;
}

Buffer farmland() {
    Buffer out = band(8.0, 61, 200.0, 1200.0);
    swell(out, 2, 0.5, 1.0);
    for (float& x : out) x *= 0.25f;
    birds(out, 62, 10, 3800.0, 0.4f);
    birds(out, 63, 3, 2200.0, 0.3f);
    normalise(out, 0.6f);
    return out;
}

Buffer coast() {
    // Waves every four seconds or so: a low roar swelling in and falling back.
    Buffer out = band(12.0, 71, 80.0, 1400.0);
    const double n = static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double w = std::fmod(3.0 * i / n, 1.0);  // three waves a loop
        const double rise = w < 0.3 ? w / 0.3 : std::exp(-(w - 0.3) * 4.0);
        out[i] *= static_cast<float>(0.25 + 0.75 * rise);
    }
    Noise n2(72);
    for (int k = 0; k < 3; ++k)
        mixLooped(out, chirp(0.35, 1500.0 * (1.0 + 0.1 * n2.next()), 900.0), 0.3f, 12.0 * (0.5 + 0.5 * n2.next()));
    normalise(out, 0.6f);
    return out;
}

Buffer townMurmur() {
    Buffer out = band(8.0, 81, 40.0, 300.0);  // the traffic a few streets away
    swell(out, 2, 0.4);
    // Voices: a band around speech, pulsing at a syllable's pace in two overlapping crowds.
    for (std::uint32_t seed : {82u, 83u}) {
        Buffer voices = band(8.0, seed, 300.0, 1200.0);
        double phase = 0.0;
        const double n8 = static_cast<double>(voices.size());
        for (std::size_t i = 0; i < voices.size(); ++i) {
            phase = kTau * 32.0 * i / n8 + 0.8 * sine(kTau * 5.0 * i / n8 + seed);
            const double s = 0.5 + 0.5 * sine(phase);
            voices[i] *= static_cast<float>(s * s);
        }
        mix(out, voices, 0.35f);
    }
    normalise(out, 0.6f);
    return out;
}

}  // namespace content::synth
