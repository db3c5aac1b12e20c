#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as 16-bit PCM, mono or interleaved stereo. Clips are shared
// and never change once made, so any number of sources may play one at a time.
class AudioClip {
public:
    // Samples in [-1, 1]; louder values are clipped. Throws std::invalid_argument on a
    // channel count other than 1 or 2, a sample rate that is not positive, or a sample
    // count that is not a whole number of frames.
    static std::shared_ptr<const AudioClip> fromFloat(std::string name, int channels, int sampleRate,
                                                      const std::vector<float>& samples);
    static std::shared_ptr<const AudioClip> fromInt16(std::string name, int channels, int sampleRate,
                                                      std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }

    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
