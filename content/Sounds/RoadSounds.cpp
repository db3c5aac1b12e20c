#include "content/Sounds/RoadSounds.h"

#include <cmath>

namespace content::synth {
namespace {

// A slow swell that repeats `cycles` whole times over the buffer, so the loop holds.
void swell(Buffer& b, int cycles, double depth, double phase = 0.0) {
    const double n = static_cast<double>(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] *= static_cast<float>(1.0 - depth + depth * (0.5 + 0.5 * std::sin(kTau * cycles * i / n + phase)));
}

}  // namespace

Buffer engineLoad(const Buffer& loop) {
    Buffer out = loop;
    for (float& x : out) x = static_cast<float>(std::tanh(3.5 * x));
    Buffer body = out;
    lowPass(body, 250.0, true);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] -= 0.7f * body[i];  // the rasp above the rumble
    lowPass(out, 3500.0, true);
    normalise(out, 0.8f);
    return out;
}

Buffer tyreRoar() {
    Buffer out = loopedNoise(2.0, 21, 60.0, 500.0);
    swell(out, 4, 0.2);
    normalise(out, 0.7f);
    return out;
}

Buffer wind() {
    Buffer out = loopedNoise(3.0, 22, 700.0, 4000.0);
    swell(out, 1, 0.5);
    swell(out, 3, 0.2, 1.0);
    normalise(out, 0.7f);
    return out;
}

}  // namespace content::synth
