/*
 * Checks when an AudioSource counts as playing and where it is in its clip, by stepping a World in
 * exact frames of 1/16 s. The clips are silent and made on the spot, since only timing matters
 * here. Most tests start a sound, change something part way through, and measure the time left
 * with secondsUntilSilent(). The last tests cover the listener's volume and running with or
 * without a sound device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Frames of 1/16 s add up exactly, so "ends after one second" can be checked exactly.
constexpr float kFrame = 1.f / 16.f;

std::shared_ptr<const AudioClip> silence(double seconds, int channels = 1) {
    // At 1000 Hz a frame of sound is a millisecond. The vector holds every channel's samples, so
    // 0.75 s of stereo takes 1500, and 0 s gives an empty clip.
    const int rate = 1000;
    return AudioClip::fromInt16("silence", channels, rate,
                                std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate) * channels));
}

struct AudioSourceTest : ::testing::Test {
    engine::World world;
    engine::GameObject& object = world.createObject("Fonte");
    AudioSource& source = object.addComponent<AudioSource>();

    // Runs frames until the source falls silent; returns how long that took.
    double secondsUntilSilent(double limit = 30.0) {
        // Unscaled time keeps running at time scale 0, so this also measures a paused game. The
        // limit ends the loop if the source never falls silent.
        const double start = world.time().unscaledTime();
        while (source.isPlaying() && world.time().unscaledTime() - start < limit) world.frame(kFrame);
        return world.time().unscaledTime() - start;
    }
};

struct PlayCase {
    const char* name;
    bool oneShot;
    int channels;
    double clipSeconds;
    float pitch;
    double expectedSeconds;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class PlaysForTheClipLength : public AudioSourceTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlaysForTheClipLength, AtItsPitch) {
    const PlayCase& c = GetParam();
    world.frame(kFrame);
    source.setPitch(c.pitch);
    if (c.oneShot) {
        source.playOneShot(silence(c.clipSeconds, c.channels), 0.5f);
    } else {
        source.setClip(silence(c.clipSeconds, c.channels));
        source.play();
    }
    // The empty clip expects 0 s: it must not count as playing even right after play().
    EXPECT_EQ(source.isPlaying(), c.expectedSeconds > 0);
    // The time expected is the clip's length divided by the pitch, such as 1 s at pitch 0.5 taking
    // 2 s.
    EXPECT_DOUBLE_EQ(secondsUntilSilent(), c.expectedSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PlaysForTheClipLength,
    ::testing::Values(PlayCase{"Clip", false, 1, 1.0, 1.f, 1.0},
                      PlayCase{"ClipAtPitch2", false, 1, 1.0, 2.f, 0.5},
                      PlayCase{"ClipAtHalfPitch", false, 1, 1.0, 0.5f, 2.0},
                      PlayCase{"OneShot", true, 1, 1.0, 1.f, 1.0},
                      PlayCase{"OneShotAtPitch2", true, 1, 1.0, 2.f, 0.5},
                      PlayCase{"StereoClip", false, 2, 0.75, 1.f, 0.75},
                      PlayCase{"EmptyClip", false, 1, 0.0, 1.f, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, APitchChangeWhilePlayingOnlySpeedsUpWhatIsLeft) {
    source.setClip(silence(1.0));
    source.play();
    for (int i = 0; i < 4; ++i) world.frame(kFrame);  // a quarter of the clip at pitch 1
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    source.setPitch(2.f);
    // 0.75 s of the clip at pitch 2 takes 0.375 s, six frames.
    EXPECT_DOUBLE_EQ(secondsUntilSilent(), 0.375);  // the other three quarters, twice as fast
}

TEST_F(AudioSourceTest, ALoopPlaysOnAndWrapsItsTime) {
    source.setClip(silence(1.0));
    source.setLoop(true);
    source.play();
    // 36 frames are 2.25 s: two full cycles and a quarter of the third.
    for (int i = 0; i < 36; ++i) world.frame(kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.25);

    // Unlooped, it finishes the cycle it is in.
    source.setLoop(false);
    EXPECT_DOUBLE_EQ(secondsUntilSilent(), 0.75);
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
    source.setClip(silence(1.0));
    source.setLoop(true);
    source.play();
    source.playOneShot(silence(2.0));
    world.frame(kFrame);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
}

// The one-shot has its own clock: after eight frames and one more, the clip is at 0.5625 s as if
// nothing else had played.
TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipWithoutRestartingIt) {
    source.setClip(silence(2.0));
    source.play();
    for (int i = 0; i < 8; ++i) world.frame(kFrame);
    source.playOneShot(silence(0.25));
    world.frame(kFrame);
    EXPECT_DOUBLE_EQ(source.time(), 0.5625);

    // A new clip stops the old one, but the one-shot still sounds until it ends.
    source.playOneShot(silence(0.25));
    // The new clip is set but not played, so what still sounds is the one-shots. The later one
    // began just now and has its full 0.25 s left.
    source.setClip(silence(1.0));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(secondsUntilSilent(), 0.25);
}

TEST_F(AudioSourceTest, PlayStartsTheClipAgainFromItsStart) {
    source.setClip(silence(1.0));
    source.play();
    for (int i = 0; i < 8; ++i) world.frame(kFrame);
    source.play();
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
    // Half the clip had been played, so a play() that merely carried on would give 0.5 s here.
    EXPECT_DOUBLE_EQ(secondsUntilSilent(), 1.0);
}

TEST_F(AudioSourceTest, SoundKeepsTimeWhileTheGameIsPaused) {
    source.setClip(silence(1.0));
    source.play();
    world.time().setTimeScale(0.f);
    EXPECT_DOUBLE_EQ(secondsUntilSilent(), 1.0);
}

TEST_F(AudioSourceTest, AnInactiveSourceFallsSilentAndCannotPlay) {
    source.setClip(silence(1.0));
    source.play();
    object.setActive(false);
    EXPECT_FALSE(source.isPlaying());

    engine::LogCapture log;
    // Both calls are refused with a logged message, and neither is kept for later.
    source.play();
    source.playOneShot(silence(1.0));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.contains("inactive"));

    // Playing on awake starts it again whenever it comes back.
    source.setPlayOnAwake(true);
    object.setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchNeverRunsBackwards) {
    source.setClip(silence(1.0));
    source.play();
    world.frame(kFrame);
    source.setPitch(-1.f);
    // A negative pitch is raised to 0, which holds the sound in place. One frame of the clip has
    // been used, so 0.9375 s remain once the pitch is 1 again.
    EXPECT_FLOAT_EQ(source.pitch(), 0.f);
    for (int i = 0; i < 4; ++i) world.frame(kFrame);
    EXPECT_DOUBLE_EQ(source.time(), 0.0625);  // held where it was
    source.setPitch(1.f);
    EXPECT_DOUBLE_EQ(secondsUntilSilent(), 0.9375);
}

TEST(Listener, VolumeIsKeptWithinZeroAndOne) {
    engine::World world;
    auto& audio = world.module<engine::Audio>();
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.f);
    audio.setListenerVolume(0.7f);
    // Asks the world for the module again, to show that the volume is kept there and shared by
    // whoever fetches it.
    EXPECT_FLOAT_EQ(world.module<engine::Audio>().listenerVolume(), 0.7f);
    audio.setListenerVolume(-1.f);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.f);
    audio.setListenerVolume(3.f);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.f);
}

// These tests run once with OpenAL's silent device and once with none at all.
TEST(Listener, OpensTheDeviceThereIsAndRunsWithoutOne) {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    // Stops the test here if the variable is unset, because building a std::string from a null
    // pointer is undefined.
    ASSERT_NE(drivers, nullptr) << "the test registration names the OpenAL driver";
    // Created before the world so that a message logged while the device is being opened is
    // caught.
    engine::LogCapture log;
    engine::World world;
    const bool expectDevice = std::string(drivers) == "null";
    EXPECT_EQ(world.module<engine::Audio>().hasDevice(), expectDevice);
    // The message appears exactly when there is no device: a run with the "null" driver must not
    // log it.
    EXPECT_EQ(log.contains("no sound device"), !expectDevice);
}

}  // namespace
