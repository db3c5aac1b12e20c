#pragma once
// The sound device, through OpenAL. It mirrors the sources' own bookkeeping: each frame
// every voice a source reports is started (at its position in the clip) or updated, and
// every device voice no source reports any more is stopped. So the device never decides
// whether something plays; when the two clocks drift, the bookkeeping wins.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class AudioClip;
class AudioSource;

class SoundOutput {
public:
    // The default device, or null (with a line in the log) when there is none.
    static std::unique_ptr<SoundOutput> open();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void setListener(const Vec3& position, const Quat& rotation, float volume);
    void render(const std::vector<AudioSource*>& sources);

private:
    struct Device;
    struct Playing {
        unsigned source;  // 0 when the device had no voice to spare
        std::uint64_t frame;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer;
    };
    explicit SoundOutput(std::unique_ptr<Device> device);
    unsigned bufferFor(const std::shared_ptr<const AudioClip>& clip);
    unsigned takeVoice();
    void releaseVoice(unsigned source);
    void check(const char* what);

    std::unique_ptr<Device> device_;
    std::unordered_map<std::uint64_t, Playing> playing_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::vector<unsigned> idle_;
    std::uint64_t frame_ = 0;
    bool reportedError_ = false;
};

}  // namespace engine
