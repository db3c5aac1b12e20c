// Listens to what the device actually mixes: OpenAL's wave writer records the mix to a
// file, which is read back once the world (and with it the device) is gone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioSource;

struct Recording {
    std::vector<float> left, right;
    int rate = 0;

    static float rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
        to = std::min(to, s.size());
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
        return to > from ? float(std::sqrt(sum / double(to - from))) : 0.f;
    }
    float rms(std::size_t from = 0, std::size_t to = SIZE_MAX) const {
        return std::max(rms(left, from, to), rms(right, from, to));
    }
};

// A 32-bit float stereo WAV, as the config below asks the wave writer for.
Recording readWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    auto u16 = [&](std::size_t at) { std::uint16_t v; std::memcpy(&v, &bytes[at], 2); return v; };
    auto u32 = [&](std::size_t at) { std::uint32_t v; std::memcpy(&v, &bytes[at], 4); return v; };
    Recording out;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return out;
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            channels = u16(body + 2);
            out.rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && channels == 2 && bits == 32) {
            const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
            for (std::size_t i = body; i + 8 <= end; i += 8) {
                float l, r;
                std::memcpy(&l, &bytes[i], 4);
                std::memcpy(&r, &bytes[i + 4], 4);
                out.left.push_back(l);
                out.right.push_back(r);
            }
        }
        at = body + size + (size & 1);
    }
    return out;
}

std::shared_ptr<const AudioClip> tone(double seconds) {
    const int rate = 22050;
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / rate));
    return AudioClip::fromFloat("tone", 1, rate, s);
}

class Mix : public ::testing::Test {
protected:
    // OpenAL reads its configuration when first used, so once per test process.
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("boleia-mix-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / "alsoft.conf") << "[general]\ndrivers=wave\nchannels=stereo\n"
                                                  "sample-type=float32\nfrequency=44100\nhrtf=false\n"
                                                  "[wave]\nfile=" << (folder_ / "mix.wav").string() << "\n";
        ::setenv("ALSOFT_CONF", (folder_ / "alsoft.conf").c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    // Runs `scene` in a world of its own, lets the device mix for a while, and returns
    // what it recorded.
    template <class Scene>
    Recording record(Scene&& scene) {
        {
            engine::World world;
            EXPECT_TRUE(world.module<engine::Audio>().hasDevice());
            scene(world);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        return readWav(folder_ / "mix.wav");
    }

    static inline fs::path folder_;
};

TEST_F(Mix, APlayingSourceIsHeardAndAStoppedOneFallsSilent) {
    const Recording heard = record([](engine::World& world) {
        auto& source = world.createObject("Fonte").addComponent<AudioSource>();
        source.setClip(tone(2.0));
        source.play();
        world.frame(0.02f);
    });
    ASSERT_GT(heard.rate, 0) << "no recording";
    EXPECT_GT(heard.rms(), 0.1f);

    const Recording stopped = record([](engine::World& world) {
        auto& source = world.createObject("Fonte").addComponent<AudioSource>();
        source.setClip(tone(2.0));
        source.play();
        world.frame(0.02f);
        source.stop();
        world.frame(0.02f);
    });
    ASSERT_GT(stopped.rate, 0) << "no recording";
    const std::size_t afterAMoment = std::size_t(stopped.rate) / 10;
    EXPECT_LT(stopped.rms(afterAMoment), 1e-4f);
}

TEST_F(Mix, ListenerVolumeZeroMutesEverything) {
    const Recording muted = record([](engine::World& world) {
        world.module<engine::Audio>().setListenerVolume(0.f);
        auto& source = world.createObject("Fonte").addComponent<AudioSource>();
        source.setClip(tone(2.0));
        source.play();
        world.frame(0.02f);
    });
    ASSERT_GT(muted.rate, 0) << "no recording";
    EXPECT_LT(muted.rms(), 1e-4f);
}

TEST_F(Mix, ASpatialSoundOnTheRightIsLouderOnTheRight) {
    const Recording heard = record([](engine::World& world) {
        world.createObject("Camera").addComponent<engine::AudioListener>();
        auto& car = world.createObject("Carro");
        car.transform().setPosition({5.f, 0.f, 0.f});
        auto& horn = car.addComponent<AudioSource>();
        horn.setSpatial(true);
        horn.playOneShot(tone(2.0));
        world.frame(0.02f);
    });
    ASSERT_GT(heard.rate, 0) << "no recording";
    EXPECT_GT(Recording::rms(heard.right, 0, SIZE_MAX), 2.f * Recording::rms(heard.left, 0, SIZE_MAX));
}

}  // namespace
