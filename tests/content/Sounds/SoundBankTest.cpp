/*
 * Measures the synthesised sounds sample by sample against a table of expected lengths and
 * looping. The table drives the checks of level, of the ends and of repeatability, and its size
 * must match the bank's, so a sound added to one has to be added to the other. The ambiences are
 * also compared with each other by how often their waves cross zero. The tests share the bank from
 * content::sounds() and only read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/Sounds/SoundBank.h"

namespace {

namespace sound = content::sound;

// Both length limits are inclusive. `loops` is not compared with anything in the bank: it picks
// which check the ends of the sound get.
struct Expected {
    std::string_view name;
    double minSeconds, maxSeconds;
    bool loops;
};

const Expected kSounds[] = {
    {sound::EngineExterior, 0.5, 2.0, true}, {sound::EngineInterior, 0.5, 2.0, true},
    {sound::EngineLoad, 0.5, 2.0, true},     {sound::TyreRoar, 1.0, 3.0, true},
    {sound::Wind, 1.0, 4.0, true},
    {sound::CarEngine, 0.5, 2.0, true},      {sound::Turbo, 0.3, 1.5, false},
    {sound::TurnSignal, 0.02, 0.15, false},  {sound::Horn, 0.3, 1.5, false},
    {sound::Crash, 0.5, 2.0, false},         {sound::Brake, 0.3, 1.5, false},
    // The engine sound starts 1 s after a good start: the start covers the gap.
    {sound::EngineStart, 1.0, 2.5, false},   {sound::EngineStartFailed, 0.5, 2.0, false},
    {sound::EngineStop, 0.5, 2.0, false},    {sound::MoneyIn, 0.2, 1.0, false},
    {sound::MoneyOut, 0.2, 1.0, false},      {sound::Footstep1, 0.05, 0.4, false},
    {sound::Footstep2, 0.05, 0.4, false},    {sound::Footstep3, 0.05, 0.4, false},
    {sound::Land, 0.1, 0.6, false},
    {sound::AmbienceHighlands, 6.0, 13.0, true}, {sound::AmbienceHills, 6.0, 13.0, true},
    {sound::AmbienceCerrado, 6.0, 13.0, true},   {sound::AmbienceFarmland, 6.0, 13.0, true},
    {sound::AmbienceCoast, 6.0, 13.0, true},     {sound::AmbienceTown, 6.0, 13.0, true},
};

// Full scale is 32767, so the lowest sample, -32768, comes out slightly below -1.
float level(std::int16_t s) { return static_cast<float>(s) / 32767.f; }

TEST(SoundBank, EverySoundIsThereAudibleAndUnclipped) {
    const content::SoundBank& bank = content::sounds();
    // Together with the lookup of each name below, equal counts rule out both a missing sound and
    // an extra one.
    EXPECT_EQ(bank.names().size(), std::size(kSounds));
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(std::string(e.name));
        const auto& clip = bank.get(e.name);
        EXPECT_EQ(clip->name(), e.name);
        EXPECT_EQ(clip->channels(), 1);  // mono, so it can be placed in the world
        EXPECT_GE(clip->length(), e.minSeconds);
        EXPECT_LE(clip->length(), e.maxSeconds);
        double sum = 0;
        float peak = 0;
        for (std::int16_t s : clip->samples()) {
            sum += double(level(s)) * level(s);
            peak = std::max(peak, std::abs(level(s)));
        }
        // The root mean square needs sound over the whole clip: a lone click could reach the peak
        // of 0.3 but not this. The upper bound on the peak keeps samples below about 31129 of
        // 32767.
        EXPECT_GT(std::sqrt(sum / double(clip->samples().size())), 0.02);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LT(peak, 0.95f);
    }
}

TEST(SoundBank, OneShotsStartAndEndQuietlyLoopsJoinWithoutASeam) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(std::string(e.name));
        const auto& s = content::sounds().get(e.name)->samples();
        if (!e.loops) {
            // 0.05 is about 1638 of 32767. A one-shot that began or ended far from zero would jump
            // from or to silence, which is heard as a click.
            EXPECT_LT(std::abs(level(s.front())), 0.05f);
            EXPECT_LT(std::abs(level(s.back())), 0.05f);
            continue;
        }
        // The step from the last sample back to the first is no bigger than the steps
        // the loop takes anyway.
        std::vector<float> steps;
        // Starting at 1 leaves out the join itself, which is measured apart.
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(level(s[i]) - level(s[i - 1])));
        std::sort(steps.begin(), steps.end());
        // The 99th percentile, not the maximum, so one sharp jump inside the loop cannot excuse a
        // rough join: of 1000 steps it takes index 990. Multiplying first matters, as 99 / 100 in
        // whole numbers is 0.
        const float usual = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(level(s.front()) - level(s.back())), usual);
    }
}

TEST(SoundBank, IsTheSameOnEveryRun) {
    // A bank made afresh must match in every sample, so noise whose generator carried on from an
    // earlier synthesis would fail here.
    const content::SoundBank again = content::synthesiseSounds();
    for (const Expected& e : kSounds)
        EXPECT_EQ(again.get(e.name)->samples(), content::sounds().get(e.name)->samples()) << e.name;
}

// Zero crossings a second: how bright a sound is.
double crossingsPerSecond(std::string_view name) {
    const auto& clip = *content::sounds().get(name);
    const auto& s = clip.samples();
    std::size_t crossings = 0;
    // Zero counts as positive, so touching it from above is no crossing: 5, 0, -3, 2 has two.
    // Dividing by the length then lets clips of different lengths be compared.
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i] >= 0) != (s[i - 1] >= 0);
    return static_cast<double>(crossings) / clip.length();
}

TEST(SoundBank, EachRegionSoundsItsOwnTheCicadasBrightestTheTownDullest) {
    const std::string_view places[] = {sound::AmbienceHighlands, sound::AmbienceHills, sound::AmbienceCerrado,
                                       sound::AmbienceFarmland, sound::AmbienceCoast, sound::AmbienceTown};
    for (std::string_view a : places) {
        SCOPED_TRACE(std::string(a));
        const double ca = crossingsPerSecond(a);
        if (a != sound::AmbienceCerrado) EXPECT_LT(ca, crossingsPerSecond(sound::AmbienceCerrado));
        if (a != sound::AmbienceTown) EXPECT_GT(ca, crossingsPerSecond(sound::AmbienceTown));
        // Each pair is met in both orders, so the gap must exceed a tenth of the larger rate: 1000
        // and 1105 pass from the first side (105 over 100) but fail from the second (105 under
        // 110.5).
        for (std::string_view b : places)
            if (a != b) EXPECT_GT(std::abs(ca - crossingsPerSecond(b)), 0.1 * ca) << "as bright as " << b;
    }
}

TEST(SoundBank, AnUnknownNameIsRefusedByName) {
    try {
        content::sounds().get("Buzina");
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"Buzina\""), std::string::npos) << e.what();
    }
}

}  // namespace
