/*
 * Checks what the driver sees and hears: needles and digital speed, turn signals, brake lights,
 * engine sound and turbo. Tests mostly write the truck's public fields, then either call one of
 * its methods directly or run frames, and read the result from the scene's objects and sounds.
 * Calling Panel() straight after setting RPM or fuel matters, because no frame comes between to
 * change those values. Where time counts, as with the blinking signals, the world's own clock is
 * advanced in fixed frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "game/Trucks/Setas/SetaAux.h"
#include "tests/game/Trucks/TruckScene.h"

namespace {

using game::Marchas;
using game::NeedleRotateAround;
using trucktest::TruckOptions;
using trucktest::TruckScene;

constexpr float kFrame = 1.f / 60.f;

// Degrees the needle is turned from its rest pose about `axis`, in its own frame.
float sweep(const engine::GameObject& needle, const engine::Quat& rest, const engine::Vec3& axis) {
    // Undoing the rest pose first leaves only the turn made since, expressed in the needle's own
    // frame, so needles with different rest poses can be compared with the same axis.
    engine::Quat turn = glm::inverse(rest) * needle.transform().localRotation();
    if (turn.w < 0.f) turn = -turn;  // the same rotation, the short way round
    // The angle comes back without a sign, and a backward turn shows up as a positive angle about
    // the opposite axis. A needle at -90 about up reads as 90 about down, so the dot product is
    // negative and the sign is put back. Turns beyond 180 degrees either way cannot be told from
    // the shorter turn the other way.
    const float degrees = glm::degrees(glm::angle(turn));
    const engine::Vec3 about = glm::axis(turn);
    return glm::dot(about, axis) < 0.f ? -degrees : degrees;
}

TEST(Needles, SweepFromTheirRestPoses) {
    TruckScene scene;
    // As the scene authors them.
    const engine::Quat kmhRest = engine::euler(0.f, 30.f, 0.f);
    const engine::Quat rpmRest = engine::euler(10.f, 0.f, 0.f);
    const engine::Quat fuelRest = engine::euler(0.f, 0.f, 45.f);
    scene.settle();
    scene.frameAt(45.7f);
    scene.truck->RPM = 0.5f;
    scene.truck->Combustivel = 50.f;
    scene.truck->Panel();

    const engine::Vec3 up = engine::axis::up;
    // The expected sweeps are 2 degrees per km/h (45.7 gives 91.4), 180 per unit of RPM (0.5 gives
    // 90) and 1.8 per unit of fuel (50 gives 90), all negative about up. The digital display drops
    // the fraction of the same speed.
    EXPECT_NEAR(sweep(*scene.kmhNeedle, kmhRest, up), -91.4f, 0.01f);
    EXPECT_NEAR(sweep(*scene.rpmNeedle, rpmRest, up), -90.f, 0.01f);
    EXPECT_NEAR(sweep(*scene.fuelNeedle, fuelRest, up), -90.f, 0.01f) << "half a tank";
    EXPECT_EQ(scene.digital->text, "45");
}

struct AxisCase {
    NeedleRotateAround around;
    engine::Vec3 axis;
    float multiplier;
};

// The enum value is used as an index into the letters, so X, Y and Z must keep the values 0, 1 and
// 2 for failure messages to name the right axis.
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << "XYZ"[static_cast<int>(c.around)] << "Axis times " << c.multiplier;
}

class NeedleAxis : public ::testing::TestWithParam<AxisCase> {};

// At RPM 0.25 the unscaled sweep is 180 times 0.25, or 45 degrees. The multiplier scales that, so
// 1.5 expects -67.5 and 0.5 expects -22.5. The needle's rest pose is tilted, which makes a turn
// about a parent axis instead of a local one fail for Y and Z.
TEST_P(NeedleAxis, TurnsAboutTheChosenLocalAxisScaledByItsMultiplier) {
    TruckScene scene;
    const engine::Quat rest = engine::euler(10.f, 0.f, 0.f);
    scene.truck->needleRotateAround = GetParam().around;
    scene.truck->RPMMultiplier = GetParam().multiplier;
    scene.truck->RPM = 0.25f;
    scene.truck->Panel();
    EXPECT_NEAR(sweep(*scene.rpmNeedle, rest, GetParam().axis), -45.f * GetParam().multiplier, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Axes, NeedleAxis,
                         ::testing::Values(AxisCase{NeedleRotateAround::XAxis, engine::axis::right, 1.f},
                                           AxisCase{NeedleRotateAround::YAxis, engine::axis::up, 1.5f},
                                           AxisCase{NeedleRotateAround::ZAxis, engine::axis::forward, 0.5f}));

struct DigitalCase {
    float speed;
    const char* text;
};

void PrintTo(const DigitalCase& c, std::ostream* os) { *os << c.speed << " kmh"; }

class DigitalSpeed : public ::testing::TestWithParam<DigitalCase> {};

// The fraction is cut off, not rounded: 0.99 must show 0 and 45.7 must show 45.
TEST_P(DigitalSpeed, ShowsWholeKilometresPerHour) {
    TruckScene scene;
    scene.settle();
    scene.frameAt(GetParam().speed);
    scene.truck->Panel();
    EXPECT_EQ(scene.digital->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DigitalSpeed,
                         ::testing::Values(DigitalCase{0.f, "0"}, DigitalCase{0.99f, "0"}, DigitalCase{45.7f, "45"},
                                           DigitalCase{120.2f, "120"}));

// Signals, brakes and a second of driving are all run with the cab left out, so code reached from
// them must cope with its absence. The speed check proves the truck really moved and did not just
// survive the calls.
TEST(Needles, ATruckWithoutACabStillDrives) {
    TruckScene scene({.cab = false});
    scene.settle();
    scene.startEngine(Marchas::Frente);
    scene.truck->ComandosMoveY = 1.f;
    scene.truck->Setas(1);
    scene.truck->Freiando(true);
    scene.truck->Freiando(false);
    scene.frames(60);
    EXPECT_GT(scene.truck->Velocity, 1.f);
}

// Holds a scene and counts clicks by watching the click sound go from silent to playing. The count
// depends on sampling after each frame: a click that restarts while the last is still sounding is
// not counted again.
struct Blink {
    TruckScene scene;
    int clicks = 0;
    bool clicking = false;

    // Runs `seconds` of frames, counting the clicks that start.
    void run(double seconds) {
        const double end = scene.world.time().time() + seconds;
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        while (scene.world.time().time() < end - 1e-6) {
            scene.world.frame(kFrame);
            count();
        }
    }
    void count() {
        const bool now = scene.clickSound->isPlaying();
        if (now && !clicking) ++clicks;
        clicking = now;
    }
};

TEST(TurnSignals, BlinkEveryPointEightSecondsWithAClickAtEachChange) {
    Blink blink;
    blink.scene.truck->Setas(-1);
    // The first click starts inside Setas itself, before a frame has run, so it is sampled here by
    // hand.
    blink.count();
    EXPECT_TRUE(blink.scene.setaL->activeSelf()) << "lit at once";
    EXPECT_FALSE(blink.scene.setaR->activeSelf());
    EXPECT_EQ(blink.clicks, 1);
    // The checks fall at 0.7, 0.9 and 1.7 s, around the change at 0.8 and just after the one at
    // 1.6. That distance keeps a frame of rounding from moving a change past its check.
    blink.run(0.7);
    EXPECT_TRUE(blink.scene.setaL->activeSelf());
    blink.run(0.2);
    EXPECT_FALSE(blink.scene.setaL->activeSelf()) << "dark after 0.8 s";
    EXPECT_EQ(blink.clicks, 2);
    blink.run(0.8);
    EXPECT_TRUE(blink.scene.setaL->activeSelf());
    EXPECT_EQ(blink.clicks, 3);
    EXPECT_FALSE(blink.scene.setaR->activeSelf());
}

TEST(TurnSignals, SwitchingSidesDarkensTheOtherAtOnceAndStartsLit) {
    Blink blink;
    blink.scene.truck->Setas(-1);
    blink.run(0.3);
    blink.scene.truck->Setas(1);
    EXPECT_FALSE(blink.scene.setaL->activeSelf());
    EXPECT_TRUE(blink.scene.setaR->activeSelf());
    EXPECT_TRUE(blink.scene.truck->SetaBool);
    // Two seconds cover more than one change, so a left blink still running would have had time to
    // light its lamp again.
    blink.run(2.0);
    EXPECT_FALSE(blink.scene.setaL->activeSelf()) << "the old blink is stopped";
}

TEST(TurnSignals, OffDarkensBothWithoutAClick) {
    Blink blink;
    blink.scene.truck->Setas(1);
    blink.run(0.4);  // the click has ended
    ASSERT_FALSE(blink.scene.clickSound->isPlaying());
    // The sound was just asserted silent, so one heard right after this call could only come from
    // switching off.
    blink.scene.truck->Setas(0);
    EXPECT_FALSE(blink.scene.clickSound->isPlaying());
    EXPECT_FALSE(blink.scene.setaL->activeSelf());
    EXPECT_FALSE(blink.scene.setaR->activeSelf());
    EXPECT_FALSE(blink.scene.truck->SetaBool);
    const int clicks = blink.clicks;
    blink.run(2.0);
    EXPECT_EQ(blink.clicks, clicks);
    EXPECT_FALSE(blink.scene.setaR->activeSelf());
}

// Each change of the material is followed by one frame, as the lens is expected to follow when the
// component updates, not at the moment the emission is set.
TEST(SignalLamp, ShowsItsLensWhileItsMaterialGlows) {
    engine::World world;
    auto material = std::make_shared<engine::Material>("lampada");
    engine::GameObject& lamp = world.createObject("Seta");
    engine::GameObject& lens = world.createObject("Lente", &lamp.transform());
    auto& aux = lamp.addComponent<game::SetaAux>();
    aux.mat = material;
    aux.lens = &lens;
    world.frame(kFrame);
    EXPECT_FALSE(lens.activeSelf());
    material->setEmission(true);
    world.frame(kFrame);
    EXPECT_TRUE(lens.activeSelf());
    material->setEmission(false);
    world.frame(kFrame);
    EXPECT_FALSE(lens.activeSelf());
}

TEST(BrakeLights, ShowExactlyWhileTheBrakeIsHeld) {
    TruckScene scene;
    EXPECT_FALSE(scene.brakeLights->activeSelf());
    // The repeated values show that the call sets the state and does not toggle it. No frame runs
    // between the call and the checks, so the lights must change within the call.
    for (bool held : {true, true, false, true, false, false}) {
        scene.truck->Freiando(held);
        EXPECT_EQ(scene.truck->Freiando(), held);
        EXPECT_EQ(scene.brakeLights->activeSelf(), held);
    }
}

struct SoundCase {
    const char* name;
    bool engineOn;
    bool exterior;
    bool turbo;
    bool playing;
    float volume;
    float turboVolume;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class EngineSound : public ::testing::TestWithParam<SoundCase> {};

// EngineOn is written before TrocarSom because the switch must start the sound only with the
// engine running, while clip and volume change either way. The engine plays at 0.7 outside and 1
// in the cab. A fitted turbo goes the other way, 0.3 in the cab and 0.7 outside, and without one
// its volume stays at 1.
TEST_P(EngineSound, SwitchesBetweenOutsideAndCab) {
    const SoundCase& c = GetParam();
    TruckScene scene({.turbo = c.turbo});
    EXPECT_EQ(scene.engineSound->clip(), scene.outside) << "outside from start-up";
    EXPECT_FLOAT_EQ(scene.engineSound->volume(), 0.7f);
    EXPECT_FALSE(scene.engineSound->isPlaying());
    scene.truck->EngineOn = c.engineOn;
    scene.truck->TrocarSom(c.exterior);
    EXPECT_EQ(scene.engineSound->clip(), c.exterior ? scene.outside : scene.inside);
    EXPECT_FLOAT_EQ(scene.engineSound->volume(), c.volume);
    EXPECT_EQ(scene.engineSound->isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(scene.turboSound->volume(), c.turboVolume);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, EngineSound,
    ::testing::Values(SoundCase{"CabWithTheEngineOffStaysSilent", false, false, false, false, 1.f, 1.f},
                      SoundCase{"CabWithTheEngineOn", true, false, false, true, 1.f, 1.f},
                      SoundCase{"OutsideWithTheEngineOn", true, true, false, true, 0.7f, 1.f},
                      SoundCase{"TurboQuietInTheCab", true, false, true, true, 1.f, 0.3f},
                      SoundCase{"TurboLouderOutside", false, true, true, false, 0.7f, 0.7f}),
    [](const auto& info) { return std::string(info.param.name); });

// With the engine on, a switch to the cab would normally change clip and volume and start playing.
// A missing outside clip must stop all three, even though the cab clip is the one asked for.
TEST(EngineSoundClips, WithoutAnOutsideClipNothingChanges) {
    TruckScene scene;
    scene.truck->SomExterno = nullptr;
    scene.truck->EngineOn = true;
    scene.truck->TrocarSom(false);
    EXPECT_EQ(scene.engineSound->clip(), scene.outside);
    EXPECT_FLOAT_EQ(scene.engineSound->volume(), 0.7f);
    EXPECT_FALSE(scene.engineSound->isPlaying());
}

TEST(EnginePitch, FollowsTheRevsWhileRunning) {
    TruckScene scene;
    scene.settle();
    scene.truck->defaultPitch = 0.9f;
    scene.startEngine(Marchas::Neutro);
    scene.truck->ComandosMoveY = 1.f;
    scene.frames(30);
    // Without this floor, revs stuck at zero would still satisfy the pitch check below.
    EXPECT_GT(scene.truck->RPM, 0.1f);
    EXPECT_FLOAT_EQ(scene.engineSound->pitch(), scene.truck->RPM + 0.9f);
}

struct TurboCase {
    const char* name;
    float throttle;
    float from, to;  // km/h
    bool plays;
};

void PrintTo(const TurboCase& c, std::ostream* os) { *os << c.name; }

class Turbo : public ::testing::TestWithParam<TurboCase> {};

// The frame at the first speed puts the truck in its starting gear, and stop() then clears
// anything that frame set off. Only the jump to the second speed can therefore make the sound
// play. The clip is borrowed, since only whether it plays is checked.
TEST_P(Turbo, BlowsOffWhenTheGearRisesUnderThrottle) {
    const TurboCase& c = GetParam();
    TruckScene scene({.turbo = true});
    scene.turboSound->setClip(scene.inside);
    scene.settle();
    scene.startEngine(Marchas::Frente);
    scene.truck->ComandosMoveY = c.throttle;
    scene.frameAt(c.from);
    scene.turboSound->stop();
    scene.frameAt(c.to);
    EXPECT_EQ(scene.turboSound->isPlaying(), c.plays);
}

// The first two cases make the same jump from 6 to 18 km/h and differ only in throttle, so a
// higher gear alone is not enough. The last speeds up within one gear, so neither is rising speed.
INSTANTIATE_TEST_SUITE_P(Shifts, Turbo,
                         ::testing::Values(TurboCase{"UpUnderThrottle", 1.f, 6.f, 18.f, true},
                                           TurboCase{"UpLightThrottle", 0.2f, 6.f, 18.f, false},
                                           TurboCase{"Down", 1.f, 18.f, 6.f, false},
                                           TurboCase{"SameGear", 1.f, 14.f, 20.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
