#include "content/Sounds/EngineSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace content::synth {
namespace {

// Harmonics of the firing rate, loudest low down, as a diesel's exhaust sounds.
constexpr float kHarmonics[] = {1.f, 0.65f, 0.45f, 0.3f, 0.22f, 0.16f, 0.1f, 0.07f};
constexpr float kPhases[] = {0.f, 1.3f, 2.1f, 0.7f, 2.9f, 1.8f, 0.4f, 2.5f};
const auto kPhaseSin = [] {
    std::array<double, 8> v{};
    for (int k = 0; k < 8; ++k) v[k] = std::sin(kPhases[k]);
    return v;
}();
const auto kPhaseCos = [] {
    std::array<double, 8> v{};
    for (int k = 0; k < 8; ++k) v[k] = std::cos(kPhases[k]);
    return v;
}();

// The sum of the harmonics at angle `x`; sin and cos of each multiple by the angle-sum
// recurrence, since eight sines a sample make start-up slow.
double harmonics(double x) {
    const double s1 = std::sin(x), c1 = std::cos(x);
    double s = s1, c = c1, sum = 0.0;
    for (int k = 0; k < 8; ++k) {
        sum += kHarmonics[k] * (s * kPhaseCos[k] + c * kPhaseSin[k]);
        const double next = s * c1 + c * s1;
        c = c * c1 - s * s1;
        s = next;
    }
    return sum;
}

// An engine whose firing rate and loudness follow the given curves over `seconds`.
// The exhaust beat is noise pulsed at each firing; with a steady rate that is a whole
// number of firings a second, a one-second buffer repeats exactly.
Buffer rumble(double seconds, std::uint32_t seed, const std::function<double(double)>& firingHz,
              const std::function<double(double)>& loudness, bool looping) {
    Buffer out = silence(seconds);
    Buffer grit = silence(seconds);
    Noise noise(seed);
    for (float& x : grit) x = noise.next();
    lowPass(grit, 400.0, looping);
    lowPass(grit, 400.0, looping);
    double phase = 0.0;  // in firings
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        const double cycle = phase - std::floor(phase);
        const double tone = harmonics(kTau * phase);
        const double pulse = cycle < 0.05 ? cycle / 0.05 : std::exp(-5.0 * (cycle - 0.05));
        const double beat = pulse * grit[i] * 6.0;
        const double lope = 1.0 + 0.12 * std::sin(kTau * 3.0 * t);  // uneven cylinders
        out[i] = static_cast<float>(std::tanh(1.4 * (0.55 * tone + 0.45 * beat) * lope) * loudness(t));
        phase += firingHz(t) / kRate;
    }
    return out;
}

// The starter motor: a whine chopped by the compression strokes.
Buffer cranking(double seconds, std::uint32_t seed, const std::function<double(double)>& strokesHz,
                const std::function<double(double)>& loudness) {
    Buffer out = silence(seconds);
    Noise noise(seed);
    double stroke = 0.0, whine = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        const double s = std::sin(kTau * 0.5 * stroke);
        const double chop = 0.25 + 0.75 * s * s;
        const double motor = std::sin(kTau * whine) + 0.5 * std::sin(2 * kTau * whine) + 0.3 * noise.next();
        out[i] = static_cast<float>(motor * chop * loudness(t));
        stroke += strokesHz(t) / kRate;
        whine += (90.0 + 14.0 * strokesHz(t)) / kRate;
    }
    lowPass(out, 1800.0);
    return out;
}

double ramp(double t, double from, double to, double v0, double v1) {
    const double u = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return v0 + (v1 - v0) * u;
}

}  // namespace

Buffer engineLoop(double firingHz, std::uint32_t seed) {
    Buffer loop = rumble(
        1.0, seed, [=](double) { return firingHz; }, [](double) { return 1.0; }, true);
    normalise(loop, 0.8f);
    return loop;
}

Buffer engineInterior(const Buffer& loop) {
    Buffer cab = loop;
    lowPass(cab, 300.0, true);
    lowPass(cab, 300.0, true);
    normalise(cab, 0.8f);
    return cab;
}

Buffer turbo() {
    Buffer whistle = silence(0.9);
    double phase = 0.0;
    for (std::size_t i = 0; i < whistle.size(); ++i) {
        const double t = timeAt(i);
        const double spool = ramp(t, 0.0, 0.45, 0.2, 1.0) * ramp(t, 0.45, 0.75, 1.0, 0.0);
        whistle[i] = static_cast<float>(std::sin(kTau * phase) * spool * 0.4);
        phase += ramp(t, 0.0, 0.45, 2200.0, 3400.0) / kRate;
    }
    Buffer blowOff = silence(0.45);
    Noise noise(77);
    for (std::size_t i = 0; i < blowOff.size(); ++i)
        blowOff[i] = noise.next() * static_cast<float>(std::exp(-timeAt(i) / 0.12));
    highPass(blowOff, 900.0);
    lowPass(blowOff, 5000.0);
    mix(whistle, blowOff, 1.2f, 0.42);
    normalise(whistle, 0.7f);
    fadeEdges(whistle, 0.01, 0.05);
    return whistle;
}

Buffer engineStart() {
    Buffer out = cranking(
        0.8, 11, [](double) { return 7.0; }, [](double t) { return ramp(t, 0.0, 0.05, 0.0, 0.5) * ramp(t, 0.65, 0.8, 1.0, 0.0); });
    // Catches, flares and settles to idle.
    Buffer caught = rumble(
        1.0, 12, [](double t) { return t < 0.25 ? ramp(t, 0.0, 0.25, 18.0, 40.0) : ramp(t, 0.25, 0.8, 40.0, 30.0); },
        [](double t) { return ramp(t, 0.0, 0.08, 0.0, 1.0) * ramp(t, 0.7, 1.0, 1.0, 0.6); }, false);
    mix(out, caught, 1.f, 0.7);
    normalise(out, 0.8f);
    fadeEdges(out, 0.005, 0.2);
    return out;
}

Buffer engineStartFailed() {
    Buffer out = cranking(
        1.2, 21, [](double t) { return ramp(t, 0.0, 1.1, 7.0, 3.5); },
        [](double t) { return ramp(t, 0.0, 0.05, 0.0, 0.5) * ramp(t, 0.8, 1.15, 1.0, 0.0); });
    // One cough that does not catch.
    Buffer cough = rumble(
        0.12, 22, [](double) { return 22.0; }, [](double t) { return std::sin(kTau * 0.5 * t / 0.12); }, false);
    mix(out, cough, 0.7f, 0.55);
    normalise(out, 0.75f);
    fadeEdges(out, 0.005, 0.05);
    return out;
}

Buffer engineStop() {
    Buffer out = rumble(
        1.2, 31, [](double t) { return ramp(t, 0.0, 1.0, 30.0, 7.0); },
        [](double t) { return ramp(t, 0.0, 1.1, 1.0, 0.0); }, false);
    normalise(out, 0.8f);
    fadeEdges(out, 0.005, 0.1);
    return out;
}

}  // namespace content::synth
