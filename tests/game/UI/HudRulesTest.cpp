// The driving HUD's thresholds, volumes and side effects, each with a case either side
// or a check of the exact value, so that a changed constant shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "game/Trucks/Marchas.h"
#include "game/UI/Inputs/SteeringWheel.h"
#include "tests/game/UI/HudScene.h"

namespace {

using boleia::testing::HudOptions;
using boleia::testing::HudScene;
using engine::Vec2;

// Radians in one degree, pi / 180.
constexpr float kRadians = 0.01745329f;

void begin(HudScene& scene) { scene.frames(3); }

// The next press of the engine button starts the engine.
void startOnFirstPress(HudScene& scene) {
    // Tries seeds from 1 until the first draw is at least 0.1, the least that starts the engine.
    // The draw's range depends on the fuel gauge, so the fill is read first, and EngineStart
    // follows at once so that it gets that first draw.
    const float fill = scene.hud().TanqueCombustivel->fillAmount;
    std::uint64_t seed = 1;
    while (engine::Random(seed).range(0.f, fill + 0.12f) < 0.1f) ++seed;
    scene.world.random().seed(seed);
    scene.hud().EngineStart();
    ASSERT_TRUE(scene.truck().EngineOn);
}

// The one sound playing on `source`, with its volume.
engine::AudioSource::Sounding onlySound(const engine::AudioSource& source) {
    // A wrong count is reported but does not end the test, so an empty list returns a default
    // entry; calling front on it would be undefined.
    const auto sounds = source.sounding();
    EXPECT_EQ(sounds.size(), 1u);
    return sounds.empty() ? engine::AudioSource::Sounding{} : sounds.front();
}

struct DeadRadiusCase {
    const char* name;
    float clock;   // degrees clockwise from twelve o'clock, where the finger moves to
    float radius;  // pixels from the wheel's centre
    float angle;   // the wheel's angle after that one move
};

void PrintTo(const DeadRadiusCase& c, std::ostream* os) { *os << c.name; }

class SteeringDeadRadius : public ::testing::TestWithParam<DeadRadiusCase> {};

// The finger starts at twelve o'clock, 100 pixels out, and jumps to the case's point in a single
// move. Half a pixel decides the result: at 19.5 the wheel stays at 0, at 20.5 it follows to 90
// degrees. On the left, 270 on the clock gives -90, because the wheel takes the shorter way round.
TEST_P(SteeringDeadRadius, AMoveWithinTwentyPixelsOfTheCentreDoesNotTurnTheWheel) {
    const DeadRadiusCase& c = GetParam();
    HudScene scene{{{{"control", 0}}}};  // the steering wheel, centred at (350, 300)
    scene.frames(3);
    auto& wheel = scene.widget<game::SteeringWheel>("SteeringWheel");
    const Vec2 centre{350.f, 300.f};
    auto at = [&](float degrees, float radius) {
        // Sine goes with x and cosine with y because the angle runs clockwise from the top: 90
        // degrees lies to the right of the centre.
        return centre + radius * Vec2(std::sin(degrees * kRadians), std::cos(degrees * kRadians));
    };
    scene.input.press(0, at(0.f, 100.f));
    scene.frame();
    scene.input.move(0, at(c.clock, c.radius));
    scene.frame();
    EXPECT_NEAR(wheel.Angle(), c.angle, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Radii, SteeringDeadRadius,
    ::testing::Values(DeadRadiusCase{"RightJustInside", 90.f, 19.5f, 0.f},
                      DeadRadiusCase{"RightJustOutside", 90.f, 20.5f, 90.f},
                      DeadRadiusCase{"LeftJustInside", 270.f, 19.5f, 0.f},
                      DeadRadiusCase{"LeftJustOutside", 270.f, 20.5f, -90.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HudSounds, ACrashPlaysItsSoundAtHalfVolume) {
    HudScene scene;
    begin(scene);
    scene.hud().Crash();
    const auto sound = onlySound(scene.hudSound());
    EXPECT_EQ(sound.clip, scene.hud().sounds.CrashSound);
    EXPECT_FLOAT_EQ(sound.volumeScale, 0.5f);
}

// The sign of the amount picks both clip and volume. The cases 1 and 0 sit on either side of the
// limit: 1 is already a gain, while 0, a mere notice, sounds like a loss.
TEST(HudSounds, AGainRingsAtFullVolumeAndALossOrWarningPaysAtPointEight) {
    struct Case {
        int quant;
        bool gain;
        float volume;
    };
    for (const Case& c : std::vector<Case>{{4500, true, 1.f}, {1, true, 1.f}, {0, false, 0.8f}, {-2000, false, 0.8f}}) {
        SCOPED_TRACE(c.quant);
        HudScene scene;
        begin(scene);
        game::ShowInfo& money = scene.money();
        money.UpdatePrice(c.quant, "Aviso");
        const auto sound = onlySound(*money.audioPlay);
        EXPECT_EQ(sound.clip, c.gain ? money.addSound : money.removeSound);
        EXPECT_FLOAT_EQ(sound.volumeScale, c.volume);
    }
}

// Checks at 0.95 s and 1.05 s after the start, which leaves the delay little room to change
// unnoticed.
TEST(HudSounds, TheEngineSoundBeginsOneSecondAfterTheStart) {
    HudScene scene;
    begin(scene);
    startOnFirstPress(scene);
    scene.run(0.95f);
    EXPECT_FALSE(scene.truck().SomDoMotor->isPlaying()) << "not before a second";
    scene.run(0.1f);
    EXPECT_TRUE(scene.truck().SomDoMotor->isPlaying()) << "right after it";
}

// Starts from the cab view and a turned, tilted model, so that the outside sound and the
// straightened model can only come from leaving.
TEST(HudCab, LeavingTheCabSwitchesToTheOutsideSoundAndTurnsTheDriverLikeTheDoor) {
    HudScene scene;
    begin(scene);
    game::CaminhaoMove& truck = scene.truck();
    scene.tap("TrocarCam");  // the cab view: the inside engine sound
    ASSERT_EQ(truck.SomDoMotor->clip(), truck.SomInterno);
    scene.object("Modelo").transform().setLocalEulerAngles({0.f, 45.f, 10.f});
    scene.tap("SairVeiculo");
    EXPECT_EQ(truck.SomDoMotor->clip(), truck.SomExterno);
    EXPECT_FLOAT_EQ(truck.SomDoMotor->volume(), truck.VolumeExt);
    const engine::Transform& player = scene.object("Jogador").transform();
    const engine::Quat door = scene.object("LocalSair").transform().rotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(player.rotation(), door)), 1.f, 1e-4f) << "facing as the door does";
    const engine::Quat model = scene.object("Modelo").transform().localRotation();
    EXPECT_NEAR(std::abs(glm::dot(model, engine::kIdentity)), 1.f, 1e-5f) << "the model straightened";
}

// The mirror is switched on in the cab first, since it would otherwise be hidden from the start
// and prove nothing.
TEST(HudCab, EnteringHidesTheRightMirror) {
    HudScene scene{{{{"showMirror", 1}}}};
    begin(scene);
    scene.tap("TrocarCam");
    ASSERT_TRUE(scene.object("RetrovisorD").activeSelf());
    scene.tap("SairVeiculo");
    scene.object("EntrarVeiculo").setActive(true);
    scene.tap("EntrarVeiculo");
    EXPECT_FALSE(scene.object("RetrovisorD").activeSelf());
}

TEST(HudEngine, StoppingTheEnginePutsTheLeverInNeutral) {
    HudScene scene;
    begin(scene);
    startOnFirstPress(scene);
    // Needed because the engine button is ignored during the start sound, and the tap below must
    // stop the engine.
    scene.run(2.f);  // the start sound is over
    // Moving the lever also changes the truck's gear, so both have left neutral before the stop.
    scene.hud().Marchas->setValue(static_cast<float>(game::Marchas::Frente));
    ASSERT_EQ(scene.truck().MarchaAtual, game::Marchas::Frente);
    scene.tap("BotaoEngine");
    ASSERT_FALSE(scene.truck().EngineOn);
    EXPECT_EQ(scene.truck().MarchaAtual, game::Marchas::Neutro);
    EXPECT_EQ(scene.hud().Marchas->value(), static_cast<float>(game::Marchas::Neutro));
}

// The fraction is cut off, not rounded: 12.7 reads 12 and 99.5 reads 99, where rounding would give
// 13 and 100. A speed of 0.99 still reads 0.
TEST(HudSpeed, ShowsTheWholeKilometresBelowTheSpeed) {
    for (const auto& [kmh, text] : std::vector<std::pair<float, std::string>>{
             {12.7f, "Marcha 3 - 12 KM/H"}, {12.2f, "Marcha 3 - 12 KM/H"}, {0.99f, "Marcha 3 - 0 KM/H"},
             {99.5f, "Marcha 3 - 99 KM/H"}}) {
        SCOPED_TRACE(kmh);
        HudScene scene;
        begin(scene);
        game::CaminhaoMove& truck = scene.truck();
        truck.setEnabled(false);  // the speed as written, not measured from a body
        // Set by hand, since the speed appears only while the engine runs; this also avoids the
        // random start.
        truck.EngineOn = true;
        truck.MarchasAtual = "Marcha 3";
        truck.Velocity = kmh;
        scene.frame();
        EXPECT_EQ(scene.hud().Velocidade->text, text);
    }
}

}  // namespace
