// The truck's own noises as the device mixes them (OpenAL's wave writer records the mix
// to a file, read back once the world is gone): the engine is louder with the throttle
// open at the same revs, the road noise rises with speed, and the listener volume at
// zero silences it all. The drive model is held still so that only the input under
// test changes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/Sounds/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/RuidosDoCaminhao.h"

namespace {

namespace fs = std::filesystem;

// The loudness of the last quarter second of a 32-bit float stereo WAV at 44.1 kHz, as
// the config below asks the writer for: the steady sound while the test waits, not the
// start, whose length depends on how busy the machine is.
float rmsOfWav(const fs::path& path) {
    constexpr std::size_t kTailBytes = 44100 / 4 * 2 * 4;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    auto u32 = [&](std::size_t at) { std::uint32_t v; std::memcpy(&v, &bytes[at], 4); return v; };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return -1.f;
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
            const std::size_t from = end - body > kTailBytes ? end - kTailBytes : body;
            for (std::size_t i = from; i + 4 <= end; i += 4) {
                float s;
                std::memcpy(&s, &bytes[i], 4);
                sum += double(s) * s;
                ++count;
            }
        }
        at = body + size + (size & 1);
    }
    return count ? float(std::sqrt(sum / double(count))) : -1.f;
}

struct Truck {
    float throttle = 0.f;
    float kmh = 0.f;
    bool engine = true;
    float listener = 1.f;
};

class TruckMix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("boleia-truck-mix-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / "alsoft.conf") << "[general]\ndrivers=wave\nchannels=stereo\n"
                                                  "sample-type=float32\nfrequency=44100\nhrtf=false\n"
                                                  "[wave]\nfile=" << (folder_ / "mix.wav").string() << "\n";
        ::setenv("ALSOFT_CONF", (folder_ / "alsoft.conf").c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    // The loudness of the truck's sounds held at `t` for a while, the engine at fixed revs.
    float record(const Truck& t) {
        {
            engine::World world;
            EXPECT_TRUE(world.module<engine::Audio>().hasDevice());
            world.module<engine::Audio>().setListenerVolume(t.listener);
            const content::SoundBank& bank = content::sounds();
            game::RuidosDoCaminhao* noises = nullptr;
            world.construct([&] {
                engine::GameObject& root = world.createObject("Caminhao");
                auto& move = root.addComponent<game::CaminhaoMove>();
                move.setEnabled(false);  // the inputs stay as set
                move.EngineOn = t.engine;
                move.Combustivel = 100.f;
                move.ComandosMoveY = t.throttle;
                move.Velocity = t.kmh;
                auto source = [&](const char* name, std::string_view clip) {
                    auto& s = world.createObject(name, &root.transform()).addComponent<engine::AudioSource>();
                    s.setClip(bank.get(clip));
                    return &s;
                };
                move.SomDoMotor = source("Motor", content::sound::EngineExterior);
                move.SomDoMotor->setLoop(true);
                move.SomDoMotor->setPitch(1.3f);
                if (t.engine) move.SomDoMotor->play();
                noises = &root.addComponent<game::RuidosDoCaminhao>();
                noises->caminhao = &move;
                noises->SomCarga = source("MotorCarga", content::sound::EngineLoad);
                noises->SomRodagem = source("Rodagem", content::sound::TyreRoar);
                noises->SomVento = source("Vento", content::sound::Wind);
            });
            for (int i = 0; i < 40; ++i) world.frame(0.05f);  // the heard load catches up
            EXPECT_NEAR(noises->carga, t.engine ? t.throttle : 0.f, 0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return rmsOfWav(folder_ / "mix.wav");
    }

    static inline fs::path folder_;
};

TEST_F(TruckMix, TheEngineIsLouderWithTheThrottleOpenAtTheSameRevs) {
    const float idle = record({.throttle = 0.f});
    const float half = record({.throttle = 0.5f});
    const float full = record({.throttle = 1.f});
    ASSERT_GT(idle, 0.01f) << "no recording, or a silent engine";
    EXPECT_GT(half, 1.3f * idle);
    EXPECT_GT(full, 1.3f * half);
    EXPECT_LT(full, 4.f * idle) << "louder, not a different engine";
}

TEST_F(TruckMix, TyresAndWindRiseWithSpeed) {
    const float parked = record({.kmh = 0.f, .engine = false});
    const float town = record({.kmh = 20.f, .engine = false});
    const float highway = record({.kmh = 80.f, .engine = false});
    EXPECT_LT(parked, 1e-4f) << "no road noise standing still";
    EXPECT_GT(town, 0.005f);
    EXPECT_GT(highway, 3.f * town);
    EXPECT_LT(highway, 10.f * town);
}

TEST_F(TruckMix, TheListenerVolumeAtZeroMutesEveryTruckSound) {
    EXPECT_GT(record({.throttle = 1.f, .kmh = 80.f}), 0.05f);
    EXPECT_LT(record({.throttle = 1.f, .kmh = 80.f, .listener = 0.f}), 1e-4f);
}

}  // namespace
