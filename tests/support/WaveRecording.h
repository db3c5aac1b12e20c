#pragma once
// Listening to what the device actually mixes: OpenAL's wave writer records the mix to a
// file, read back once the world (and with it the device) is gone. OpenAL reads its
// configuration when first used, so a test program records through one folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace boleia::testing {

struct Recording {
    std::vector<float> left, right;
    int rate = 0;

    static float rms(const std::vector<float>& channel, std::size_t from, std::size_t to);
    // The louder channel's root mean square over samples [from, to).
    float rms(std::size_t from = 0, std::size_t to = SIZE_MAX) const;
    // The same over the last `seconds` of the recording.
    float tailRms(float seconds) const;
};

// Points OpenAL's wave writer (32-bit float stereo, 44.1 kHz) at a file in a folder of its
// own; call before the first world is made. `stop` removes the folder.
void recordMixes();
void stopRecordingMixes();
// What the device recorded while the last world lived.
Recording lastMix();

}  // namespace boleia::testing
