// How fast the drive model moves, not only where it settles: one frame or a few from a
// known state, against the rule's own rate, with bounds on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/Trucks/CaminhaoMove.h"
#include "tests/support/TempDataFolder.h"

namespace {

using game::Cambio;
using game::Marchas;

// At the ×4 rate used below, one frame of this length covers 4/60 of the remaining distance, well
// short of the clamp.
constexpr float kFrame = 1.f / 60.f;
// Two touching bands, with the speeds 15 and 45 exactly halfway through the first and the second.
// The expected revs below are built on that 0.5.
const std::vector<Cambio> kTwoGears = {{0.f, 30.f, 800.f}, {30.f, 60.f, 600.f}};

// Silent mono audio: the vector is zero-filled, and one second is 1000 samples. Only its length
// matters to the tests.
std::shared_ptr<const engine::AudioClip> clip(const char* name, float seconds) {
    constexpr int kRate = 1000;
    return engine::AudioClip::fromFloat(name, 1, kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
}

// A truck in weightless space: nothing touches it, so the speed set before a frame is
// exactly the speed its update reads, and every frame steps the rule from a known state.
struct FloatingTruck {
    // Declared before the world, so it is built first and destroyed last, and exists for as long
    // as the world runs.
    boleia::testing::TempDataFolder data;
    engine::World world;
    engine::Rigidbody* body = nullptr;
    game::CaminhaoMove* truck = nullptr;
    std::vector<engine::WheelCollider*> driven;
    engine::AudioSource* turbo = nullptr;
    engine::GameObject* setaL = nullptr;

    FloatingTruck() {
        world.module<engine::PhysicsWorld>().setGravity(engine::Vec3(0.f));
        // The truck gets its wheels, gears, fuel and sounds inside this one block, and the first
        // frame comes after it, so nothing starts half wired.
        world.construct([&] {
            engine::GameObject& root = world.createObject("Caminhao");
            body = &root.addComponent<engine::Rigidbody>();
            body->setMass(10000.f);
            root.addComponent<engine::BoxCollider>().setSize({2.5f, 1.f, 8.f});
            for (float x : {-1.f, 1.f}) {
                engine::GameObject& w = world.createObject("RodaTracao", &root.transform());
                w.transform().setLocalPosition({x, -1.f, -1.3f});
                driven.push_back(&w.addComponent<engine::WheelCollider>());
            }
            engine::GameObject& motor = world.createObject("Motor", &root.transform());
            auto& engineSound = motor.addComponent<engine::AudioSource>();
            // The truck is handed the motor's source but not this one, which sits on a child of
            // the motor. The test keeps its own pointer to ask whether it plays.
            turbo = &world.createObject("Turbina", &motor.transform()).addComponent<engine::AudioSource>();
            // One second outlasts a frame of a sixtieth, so a blow-off that began during a frame
            // is still playing when the test looks.
            turbo->setClip(clip("turbina", 1.f));
            setaL = &world.createObject("SetaEsq", &root.transform());

            truck = &root.addComponent<game::CaminhaoMove>();
            for (auto* w : driven) truck->AcelRodas.emplace_back(w);
            truck->cambio = kTwoGears;
            truck->Combustivel = 100.f;
            truck->SomDoMotor = &engineSound;
            truck->PenteTurbina = true;
            truck->setasL = setaL;
        });
        world.frame(kFrame);  // starts
    }

    // Writes the truck's fields directly. They hold until written again, so one call serves any
    // number of frameAt calls after it.
    void run(Marchas gear, float throttle) {
        truck->EngineOn = true;
        truck->MarchaAtual = gear;
        truck->ComandosMoveY = throttle;
    }
    // Shown km/h is four times the body's speed, so 45 becomes 11.25 along z. The velocity is set
    // anew on every call, which wipes out whatever the wheels added in the frame before.
    void frameAt(float kmh, float dt = kFrame) {
        body->setVelocity({0.f, 0.f, kmh / 4.f});
        world.frame(dt);
    }
};

// The revs after `frames` frames of dt from `from`, chasing `target` at `rate` per second.
float approach(float from, float target, float rate, int frames, float dt = kFrame) {
    // Each frame leaves 1 - rate × dt of the gap. At rate 4 and 1/60 s that is 14/15, so ten
    // frames leave about 0.50 of it. It holds only while rate × dt is at most 1; past that the
    // factor turns negative, and the clamped step has to be checked by other means.
    return target + (from - target) * std::pow(1.f - rate * dt, static_cast<float>(frames));
}

struct RevRateCase {
    const char* name;
    Marchas gear;
    float speed;  // km/h
    float throttle;
    float from;   // RPM before
    int frames;
    float expected;  // RPM after
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const RevRateCase& c, std::ostream* os) { *os << c.name; }

class RevRates : public ::testing::TestWithParam<RevRateCase> {};

// The revs are written after the constructor's starting frame, so that frame can't disturb them.
// The speed is the same in every frame, which keeps the target fixed and lets the closed form in
// approach() apply.
TEST_P(RevRates, MoveTowardsTheirTargetAtTheRuleRate) {
    const RevRateCase& c = GetParam();
    FloatingTruck t;
    t.truck->RPM = c.from;
    t.run(c.gear, c.throttle);
    for (int i = 0; i < c.frames; ++i) t.frameAt(c.speed);
    EXPECT_NEAR(t.truck->RPM, c.expected, 1e-4f);
}

// The 0.5 is how far 45 km/h lies through the 30 to 60 band. The sum is about 0.5547, so one frame
// from zero gives 0.5547 × 4/60, about 0.037. The released case at 15 km/h has only the first
// term.
constexpr float kSecondGearTarget = 0.5f / 3.f - 0.012f + 0.4f;

// The neutral cases work in sixths: revs of 0.5 count as 3, and one released frame leaves 3 ×
// 58/60 = 2.9, which is 0.4833 once divided by 6. The last argument turns each name into the
// test's name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lever, RevRates,
    ::testing::Values(
        // Forward: a quarter of the way per quarter second (×4 a second).
        RevRateCase{"ForwardOneFrame", Marchas::Frente, 45.f, 1.f, 0.f, 1, kSecondGearTarget * 4.f / 60.f},
        RevRateCase{"ForwardTenFrames", Marchas::Frente, 45.f, 1.f, 0.f, 10, approach(0.f, kSecondGearTarget, 4.f, 10)},
        RevRateCase{"ForwardFallingOnRelease", Marchas::Frente, 15.f, 0.f, 0.8f, 10,
                    approach(0.8f, 0.5f / 3.f, 4.f, 10)},
        // Neutral, in sixths of full revs: rising at 1.5 a second under throttle...
        RevRateCase{"NeutralRiseOneFrame", Marchas::Neutro, 0.f, 1.f, 0.f, 1, 5.f * 1.5f / 60.f / 6.f},
        RevRateCase{"NeutralRiseTwentyFrames", Marchas::Neutro, 0.f, 1.f, 0.f, 20, approach(0.f, 5.f, 1.5f, 20) / 6.f},
        RevRateCase{"NeutralHalfPedalRise", Marchas::Neutro, 0.f, 0.5f, 0.f, 20, approach(0.f, 2.5f, 1.5f, 20) / 6.f},
        // ...and falling at 2 a second once it is released.
        RevRateCase{"NeutralFallOneFrame", Marchas::Neutro, 0.f, 0.f, 0.5f, 1, 3.f * (1.f - 2.f / 60.f) / 6.f},
        RevRateCase{"NeutralFallTwentyFrames", Marchas::Neutro, 0.f, 0.f, 0.5f, 20, approach(3.f, 0.f, 2.f, 20) / 6.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RevRates, ALongFrameLandsOnTheTargetWithoutOvershoot) {
    // The step is clamped to the whole distance: a long frame is not several.
    FloatingTruck t;
    // The revs are not set here: the expected 0.8 of the target counts on them still being zero
    // after the starting frame.
    t.run(Marchas::Frente, 1.f);
    t.frameAt(45.f, 0.2f);  // 4 × 0.2 = 0.8 of the way
    EXPECT_NEAR(t.truck->RPM, kSecondGearTarget * 0.8f, 1e-4f);
    // A fifth of the way is left. An unclamped step of 1.2 would pass the target by 0.04 of it,
    // about 0.022, far outside the tolerance.
    t.frameAt(45.f, 0.3f);  // 4 × 0.3 clamps to the whole way
    EXPECT_NEAR(t.truck->RPM, kSecondGearTarget, 1e-4f);
}

struct TopBandCase {
    const char* name;
    float speed;  // km/h
    float wheelTorque;
};

void PrintTo(const TopBandCase& c, std::ostream* os) { *os << c.name; }

class TopBand : public ::testing::TestWithParam<TopBandCase> {};

TEST_P(TopBand, TorqueEndsExactlyAtTheLastBandsTop) {
    FloatingTruck t;
    t.run(Marchas::Frente, 1.f);
    // This frame puts the truck in second gear. The speeds at 60 and above lie outside both bands,
    // so the gear name checked below has to come from here.
    t.frameAt(45.f);
    t.frameAt(GetParam().speed);
    EXPECT_EQ(t.truck->MarchasAtual, "Marcha 2");
    // Each driven wheel is expected to carry the band's whole 600, not a share of it.
    for (auto* wheel : t.driven) EXPECT_FLOAT_EQ(wheel->motorTorque(), GetParam().wheelTorque);
}

// The top of the band is exclusive: 60 itself already gives no torque. 60 / 4 = 15 is exact in
// float, so the middle case can land on the edge itself.
INSTANTIATE_TEST_SUITE_P(Frente, TopBand,
                         ::testing::Values(TopBandCase{"JustBelow", 59.8f, 600.f}, TopBandCase{"Exactly", 60.f, 0.f},
                                           TopBandCase{"JustAbove", 60.2f, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TurboThresholdCase {
    const char* name;
    float throttle;
    bool plays;
};

void PrintTo(const TurboThresholdCase& c, std::ostream* os) { *os << c.name; }

class TurboThreshold : public ::testing::TestWithParam<TurboThresholdCase> {};

// Going from 15 to 45 km/h crosses from the first band to the second, which is the upshift.
TEST_P(TurboThreshold, BlowsOffOnAnUpshiftOnlyAbovePointTwoThrottle) {
    FloatingTruck t;
    t.run(Marchas::Frente, GetParam().throttle);
    t.frameAt(15.f);
    // A sound already playing in first gear would make the later check meaningless, so the test
    // stops here.
    ASSERT_FALSE(t.turbo->isPlaying());
    t.frameAt(45.f);
    EXPECT_EQ(t.turbo->isPlaying(), GetParam().plays);
}

// The comparison is strict: exactly 0.2 stays silent and 0.21 blows off.
INSTANTIATE_TEST_SUITE_P(Throttle, TurboThreshold,
                         ::testing::Values(TurboThresholdCase{"AtTheThreshold", 0.2f, false},
                                           TurboThresholdCase{"JustAbove", 0.21f, true},
                                           TurboThresholdCase{"Light", 0.1f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TurnSignalRate, EachPhaseLastsPointEightSeconds) {
    FloatingTruck t;
    // Fine enough to time a phase well: 0.8 s is 160 of these steps.
    constexpr float kStep = 1.f / 200.f;
    t.truck->Setas(-1);
    // The moment of switching on counts as the first change, so five entries measure four phases,
    // lit and dark in turn.
    std::vector<double> changes{t.world.time().time()};
    bool lit = t.setaL->activeSelf();
    ASSERT_TRUE(lit);
    while (changes.size() < 5) {
        t.world.frame(kStep);
        if (t.setaL->activeSelf() != lit) {
            lit = !lit;
            changes.push_back(t.world.time().time());
        }
        // Four phases take about 3.2 s. The limit keeps a lamp that never changes from looping for
        // ever.
        ASSERT_LT(t.world.time().time(), 10.0) << "the lamp stopped blinking";
    }
    // A change is seen only at the end of a frame, so a phase can read up to one step long or
    // short. The extra 1e-4 absorbs rounding.
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_NEAR(changes[i] - changes[i - 1], 0.8, kStep + 1e-4) << "phase " << i;
}

}  // namespace
