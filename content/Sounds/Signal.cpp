/*
 * Makes and shapes mono float buffers at kRate. Sources such as silence, ring and loopedNoise
 * return a new Buffer, while the filters, mix, normalise and fadeEdges change the caller's buffer
 * in place. Times come in as seconds and become sample counts here. Buffers meant to loop need the
 * looping filter, because a filter starting from rest would leave a step at the seam.
 */
#include "content/Sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace content::synth {

// Rounds to the nearest sample, so 0.06 s gives 1323. The length must not be negative.
Buffer silence(double seconds) { return Buffer(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.f); }

float Noise::next() {
    // Xorshift never leaves a state of zero, which is why the constructor swaps a zero seed for 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 gives 0 to 2, and the subtraction centres that on zero.
    return static_cast<float>(state_) / 2147483648.f - 1.f;
}

Buffer ring(double seconds, double hz, double decaySeconds, double phase) {
    Buffer out = silence(seconds);
    // Turning and shrinking a phasor each sample costs one multiply, not a sine and an exp.
    const std::complex<double> step = std::polar(std::exp(-1.0 / (decaySeconds * kRate)), kTau * hz / kRate);
    std::complex<double> z = std::polar(1.0, phase);
    for (float& x : out) {
        // The imaginary part is the sine, so a phase of 0 starts at zero, without a jump.
        x = static_cast<float>(z.imag());
        z *= step;
    }
    return out;
}

namespace {

// The share of the gap to the input that the filter closes each sample: about 0.13 at 500 Hz,
// nearer 1 as the cutoff rises.
float onePoleCoefficient(double cutoffHz) {
    return static_cast<float>(1.0 - std::exp(-kTau * cutoffHz / kRate));
}

}  // namespace

void lowPass(Buffer& b, double cutoffHz, bool looping) {
    const float a = onePoleCoefficient(cutoffHz);
    float y = 0.f;
    // A first pass over a loop leaves the filter as it would be after the loop's end.
    if (looping)
        for (float x : b) y += a * (x - y);
    for (float& x : b) x = y += a * (x - y);
}

void highPass(Buffer& b, double cutoffHz) {
    // Filtered as a copy, since the original is still needed to subtract the lows from.
    Buffer low = b;
    lowPass(low, cutoffHz);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

void mix(Buffer& into, const Buffer& a, float gain, double at) {
    const std::size_t start = static_cast<std::size_t>(std::lround(at * kRate));
    if (into.size() < start + a.size()) into.resize(start + a.size(), 0.f);
    for (std::size_t i = 0; i < a.size(); ++i) into[start + i] += gain * a[i];
}

Buffer loopedNoise(double seconds, std::uint32_t seed, double lowHz, double highHz) {
    Buffer out = silence(seconds);
    Noise noise(seed);
    for (float& x : out) x = noise.next();
    // Two passes make the upper edge steeper than one would.
    lowPass(out, highHz, true);
    lowPass(out, highHz, true);
    Buffer rumble = out;
    lowPass(rumble, lowHz, true);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] -= rumble[i];
    return out;
}

void normalise(Buffer& b, float peak) {
    float loudest = 0.f;
    for (float x : b) loudest = std::max(loudest, std::abs(x));
    // Silence has no peak to scale by, and dividing by it would spoil every sample.
    if (loudest <= 0.f) return;
    for (float& x : b) x *= peak / loudest;
}

void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    // Truncated to whole samples and capped at the buffer: 0.0005 s covers 11 samples, the
    // outermost scaled to zero.
    const std::size_t in = std::min(b.size(), static_cast<std::size_t>(inSeconds * kRate));
    const std::size_t out = std::min(b.size(), static_cast<std::size_t>(outSeconds * kRate));
    for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

}  // namespace content::synth
