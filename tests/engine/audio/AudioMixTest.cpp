// Listens to what the device actually mixes: OpenAL's wave writer records the mix to a
// file, which is read back once the world (and with it the device) is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "tests/support/WaveRecording.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

using boleia::testing::Recording;

// A 440 Hz sine of amplitude 0.5. Its RMS is about 0.35, well above the 0.1 that counts as heard
// below.
std::shared_ptr<const AudioClip> tone(double seconds) {
    const int rate = 22050;
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / rate));
    return AudioClip::fromFloat("tone", 1, rate, s);
}

class Mix : public ::testing::Test {
protected:
    // Recording is switched on before the first test creates a world and off after the last one.
    static void SetUpTestSuite() { boleia::testing::recordMixes(); }
    static void TearDownTestSuite() { boleia::testing::stopRecordingMixes(); }

    // Runs `scene` in a world of its own, lets the device mix for a while, and returns
    // what it recorded.
    template <class Scene>
    Recording record(Scene&& scene) {
        {
            engine::World world;
            // Not an ASSERT, because GoogleTest's fatal checks need a function returning void; the
            // tests check the recording's rate instead.
            EXPECT_TRUE(world.module<engine::Audio>().hasDevice());
            scene(world);
            // The device mixes in real time, whatever step world.frame() is given. The tones last
            // 2 s, so they cannot run out during this wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        return boleia::testing::lastMix();
    }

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
    // Skips the first tenth of a second, where the tone may still sound before the stop takes
    // hold: 4410 frames at a rate of 44100, for instance.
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
    // Needed before the silence check, since an empty recording would otherwise look like a muted
    // one.
    ASSERT_GT(muted.rate, 0) << "no recording";
    EXPECT_LT(muted.rms(), 1e-4f);
}

TEST_F(Mix, ASpatialSoundOnTheRightIsLouderOnTheRight) {
    const Recording heard = record([](engine::World& world) {
        world.createObject("Camera").addComponent<engine::AudioListener>();
        auto& car = world.createObject("Carro");
        // Five metres along +x, to the right of a listener left at the origin unturned. The clip
        // is mono, as OpenAL places only mono sounds in space.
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
