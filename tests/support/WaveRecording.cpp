/*
 * Has OpenAL write its mix to a WAV file and reads that back as samples whose loudness can be
 * measured. recordMixes writes the configuration and names it in the environment, lastMix parses
 * the file's chunks into two channels, and the rms functions work on those. Call lastMix before
 * stopRecordingMixes, which deletes the file with its folder.
 */
#include "tests/support/WaveRecording.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace boleia::testing {

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running side by side out of each other's files.
fs::path folder() { return fs::temp_directory_path() / ("boleia-mix-" + std::to_string(::getpid())); }

}  // namespace

float Recording::rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    // Clamping lets SIZE_MAX mean the end. An empty range gives 0: samples 0.6 and 0.8 give the
    // root of 1.0 / 2, about 0.707.
    to = std::min(to, s.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? float(std::sqrt(sum / double(to - from))) : 0.f;
}

float Recording::rms(std::size_t from, std::size_t to) const {
    return std::max(rms(left, from, to), rms(right, from, to));
}

float Recording::tailRms(float seconds) const {
    const auto n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    // A recording shorter than `seconds` is measured whole, as the unsigned subtraction would
    // otherwise wrap.
    return rms(left.size() > n ? left.size() - n : 0);
}

void recordMixes() {
    fs::create_directories(folder());
    std::ofstream(folder() / "alsoft.conf") << "[general]\ndrivers=wave\nchannels=stereo\n"
                                               "sample-type=float32\nfrequency=44100\nhrtf=false\n"
                                               "[wave]\nfile=" << (folder() / "mix.wav").string() << "\n";
    ::setenv("ALSOFT_CONF", (folder() / "alsoft.conf").c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
}

void stopRecordingMixes() { fs::remove_all(folder()); }

Recording lastMix() {
    std::ifstream in(folder() / "mix.wav", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    auto u16 = [&](std::size_t at) { std::uint16_t v; std::memcpy(&v, &bytes[at], 2); return v; };
    auto u32 = [&](std::size_t at) { std::uint32_t v; std::memcpy(&v, &bytes[at], 4); return v; };
    Recording out;
    // A missing or cut-off file gives an empty recording with rate 0.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return out;
    // Samples are taken only if a format chunk for 32-bit stereo came before the data.
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            channels = u16(body + 2);
            out.rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && channels == 2 && bits == 32) {
            // A size that runs past the end of the file is cut to what is there.
            const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
            for (std::size_t i = body; i + 8 <= end; i += 8) {
                float l, r;
                std::memcpy(&l, &bytes[i], 4);
                std::memcpy(&r, &bytes[i + 4], 4);
                out.left.push_back(l);
                out.right.push_back(r);
            }
        }
        // Chunks are padded to even length: one at 12 with 5 bytes has its body at 20 and the next
        // chunk at 26.
        at = body + size + (size & 1);
    }
    return out;
}

}  // namespace boleia::testing
