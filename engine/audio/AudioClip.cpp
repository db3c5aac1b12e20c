/*
 * Turns raw samples into shared, read-only clips. Both factories end in the constructor, which
 * does the checking, so a clip that exists has one or two channels, a positive rate and whole
 * frames.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
    const std::string what = "audio clip \"" + name_ + "\": ";
    // Comes before the division into frames below, which a channel count of 0 would break.
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument(what + "has " + std::to_string(channels_) +
                                    " channels; only mono (1) and stereo (2) are played");
    if (sampleRate_ <= 0)
        throw std::invalid_argument(what + "sample rate " + std::to_string(sampleRate_) +
                                    " is not positive");
    // Only stereo can fail here: 5 samples leave one over, while any count divides by 1.
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument(what + std::to_string(samples_.size()) +
                                    " samples do not make whole stereo frames");
}

std::shared_ptr<const AudioClip> AudioClip::fromFloat(std::string name, int channels, int sampleRate,
                                                      const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // NaN would survive the clamp; a broken synthesiser plays silence, not noise.
        if (std::isnan(s)) return std::int16_t{0};
        // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 gives
        // 16383.5, rounded to 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
    });
    return fromInt16(std::move(name), channels, sampleRate, std::move(pcm));
}

std::shared_ptr<const AudioClip> AudioClip::fromInt16(std::string name, int channels, int sampleRate,
                                                      std::vector<std::int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

}  // namespace engine
