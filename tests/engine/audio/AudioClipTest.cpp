/*
 * Checks how clips are built from raw samples: their length, the conversion of floats to 16 bits,
 * and the errors for bad input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioClip.h"

namespace {

using engine::AudioClip;

TEST(AudioClip, LengthCountsFramesNotSamples) {
    auto stereo = AudioClip::fromInt16("s", 2, 8000, std::vector<std::int16_t>(8000 * 2));
    // 16000 samples in 2 channels are 8000 frames, one second at 8000 Hz.
    EXPECT_DOUBLE_EQ(stereo->length(), 1.0);
    auto mono = AudioClip::fromFloat("m", 1, 22050, std::vector<float>(11025));
    EXPECT_DOUBLE_EQ(mono->length(), 0.5);
}

TEST(AudioClip, FloatSamplesAreClippedAndNaNIsSilence) {
    auto clip = AudioClip::fromFloat("c", 1, 100, {0.5f, 2.f, -3.f, NAN});
    // Values are limited to -1..1 and scaled by 32767, so 0.5 gives 16383.5, rounded to 16384, and
    // -3 gives -32767.
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{16384, 32767, -32767, 0}));
}

TEST(AudioClip, BadShapesAreRefusedWithTheClipNamed) {
    struct Bad {
        int channels, rate;
        std::size_t samples;
        const char* says;
    };
    // Five samples cannot be shared evenly between two channels.
    for (const Bad& bad : {Bad{3, 44100, 6, "3 channels"}, Bad{1, 0, 4, "sample rate 0"},
                           Bad{2, 44100, 5, "5 samples"}}) {
        try {
            AudioClip::fromInt16("Buzina", bad.channels, bad.rate, std::vector<std::int16_t>(bad.samples));
            ADD_FAILURE() << "accepted: " << bad.says;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"Buzina\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(bad.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
