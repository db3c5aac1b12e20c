/*
 * Checks how the truck turns lever, pedal, speed and steering input into wheel torques, brakes,
 * steering angles, revs and fuel use. Most tests settle a scene, swap in a simple gear table where
 * exact torques matter, start the engine in a gear, set the pedal and then run frames at a forced
 * speed. Order matters, because the truck keeps state between frames: the last gear, torque and
 * revs can outlive the conditions that set them, and several tests rely on that. The last tests
 * cover what start-up takes from the scene and the saved settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "tests/game/Trucks/TruckScene.h"

namespace {

using game::Cambio;
using game::Marchas;
using trucktest::TruckOptions;
using trucktest::TruckScene;
namespace reference = trucktest::reference;

constexpr float kFrame = 1.f / 60.f;

// Each entry holds the lower and upper speed in km/h and the torque. The bands meet at 30 with
// round numbers, so the expected wheel torques can be worked out by hand.
const std::vector<Cambio> kTwoGears = {{0.f, 30.f, 800.f}, {30.f, 60.f, 600.f}};

// The torque field is what the truck reports for its gear, and wheelTorque is what reaches each
// driven wheel after the pedal is applied. The two can differ, and above the last band they do
// even at full throttle.
struct GearCase {
    const char* name;
    std::vector<Cambio> gears;
    float before;  // km/h of the frame before
    float speed;   // km/h
    float throttle;
    float torque;        // Torque
    const char* text;    // MarchasAtual
    float wheelTorque;   // on each driven wheel
};

void PrintTo(const GearCase& c, std::ostream* os) { *os << c.name; }

class GearBands : public ::testing::TestWithParam<GearCase> {};

// The first speed establishes the gear to be remembered and the second is the one under test. With
// a single frame, the cases that keep the last gear would have nothing to keep.
TEST_P(GearBands, PickTorqueAndNameFromTheSpeed) {
    const GearCase& c = GetParam();
    TruckScene scene;
    scene.settle();
    scene.truck->cambio = c.gears;
    scene.startEngine(Marchas::Frente);
    scene.truck->ComandosMoveY = c.throttle;
    scene.frameAt(c.before);
    scene.frameAt(c.speed);
    EXPECT_FLOAT_EQ(scene.truck->Torque, c.torque);
    EXPECT_EQ(scene.truck->MarchasAtual, c.text);
    for (auto* wheel : scene.driven) EXPECT_FLOAT_EQ(wheel->motorTorque(), c.wheelTorque);
}

// Inside a band the wheel gets torque times pedal, so 800 at half throttle gives 400. On a bound,
// in a gap or at rest no band matches and the last gear goes on pulling: 30 km/h after 15 stays in
// gear 1. Above the last band, at 70, the name and torque of gear 2 remain but the wheels get 0.
// Where bands overlap, the later entry wins, so 35 gives gear 2.
INSTANTIATE_TEST_SUITE_P(
    Frente, GearBands,
    ::testing::Values(
        GearCase{"FirstBand", kTwoGears, 15.f, 15.f, 1.f, 800.f, "Marcha 1", 800.f},
        GearCase{"SecondBand", kTwoGears, 45.f, 45.f, 1.f, 600.f, "Marcha 2", 600.f},
        GearCase{"HalfThrottle", kTwoGears, 15.f, 15.f, 0.5f, 800.f, "Marcha 1", 400.f},
        GearCase{"PedalBackPullsBack", kTwoGears, 15.f, 15.f, -1.f, 800.f, "Marcha 1", -800.f},
        GearCase{"OnABoundKeepsTheLastGear", kTwoGears, 15.f, 30.f, 1.f, 800.f, "Marcha 1", 800.f},
        GearCase{"AtRestPullsOnTheLastTorque", kTwoGears, 45.f, 0.f, 1.f, 600.f, "Marcha 2", 600.f},
        GearCase{"AboveTheLastBandNoTorque", kTwoGears, 45.f, 70.f, 1.f, 600.f, "Marcha 2", 0.f},
        GearCase{"GapKeepsTheLastGear", {{0.f, 20.f, 800.f}, {30.f, 60.f, 600.f}}, 15.f, 25.f, 1.f, 800.f,
                 "Marcha 1", 800.f},
        GearCase{"OverlapLastMatchWins", {{0.f, 40.f, 800.f}, {30.f, 60.f, 600.f}}, 35.f, 35.f, 1.f, 600.f,
                 "Marcha 2", 600.f},
        GearCase{"ReferenceAtRestIsFirstGear", reference::cambio(), 0.f, 0.f, 1.f, 3000.f, "Marcha 1",
                 3000.f},
        GearCase{"ReferenceEighthGear", reference::cambio(), 100.f, 100.f, 1.f, 850.f, "Marcha 8", 850.f}),
    [](const auto& info) { return std::string(info.param.name); });

struct RevsCase {
    const char* name;
    Marchas gear;
    float speed;
    float throttle;
    float rpm;
};

void PrintTo(const RevsCase& c, std::ostream* os) { *os << c.name; }

class Revs : public ::testing::TestWithParam<RevsCase> {};

// Revs approach their target over time, so the speed is held for 240 frames, or 4 seconds, before
// they are compared. Starting from 0.3 makes them climb in neutral at full throttle and fall with
// the pedal released.
TEST_P(Revs, SettleWhereTheGearPutsThem) {
    const RevsCase& c = GetParam();
    TruckScene scene;
    scene.settle();
    scene.truck->cambio = kTwoGears;
    scene.truck->RPM = 0.3f;
    scene.startEngine(c.gear);
    scene.truck->ComandosMoveY = c.throttle;
    for (int i = 0; i < 240; ++i) scene.frameAt(c.speed);
    EXPECT_NEAR(scene.truck->RPM, c.rpm, 0.002f);
}

// In neutral the target is the pedal times 5/6, so half throttle gives 2.5/6, and speed plays no
// part. Both forward cases sit halfway through their band, 45 in 30 to 60 and 15 in 0 to 30, so
// they share the 0.5/3 term and differ by what the pedal adds.
INSTANTIATE_TEST_SUITE_P(
    Lever, Revs,
    ::testing::Values(RevsCase{"SecondGearFullThrottle", Marchas::Frente, 45.f, 1.f, 0.5f / 3.f - 0.012f + 0.4f},
                      RevsCase{"FirstGearReleased", Marchas::Frente, 15.f, 0.f, 0.5f / 3.f},
                      RevsCase{"NeutralFullThrottle", Marchas::Neutro, 0.f, 1.f, 5.f / 6.f},
                      RevsCase{"NeutralHalfThrottle", Marchas::Neutro, 0.f, 0.5f, 2.5f / 6.f},
                      RevsCase{"NeutralReleased", Marchas::Neutro, 0.f, 0.f, 0.f},
                      RevsCase{"ReverseFollowsSpeedAndPedal", Marchas::Tras, 10.f, 1.f, 0.1f + 0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

// The forward frame leaves 800 on the driven wheels. Neutral then changes the text but does not
// write the motor torque, so the old value stays although the pedal is still down.
TEST(Neutral, NamesTheGearAndLeavesTheDrivenWheelsAsTheyWere) {
    TruckScene scene;
    scene.settle();
    scene.truck->cambio = kTwoGears;
    scene.startEngine(Marchas::Frente);
    scene.truck->ComandosMoveY = 1.f;
    scene.frameAt(15.f);
    scene.truck->MarchaAtual = Marchas::Neutro;
    scene.frameAt(15.f);
    EXPECT_EQ(scene.truck->MarchasAtual, "Neutro");
    for (auto* wheel : scene.driven) EXPECT_FLOAT_EQ(wheel->motorTorque(), 800.f);
}

struct ReverseCase {
    float speed;  // km/h, moving backwards
    float wheelTorque;
};

void PrintTo(const ReverseCase& c, std::ostream* os) { *os << c.speed << " kmh backwards"; }

class Reverse : public ::testing::TestWithParam<ReverseCase> {};

// The speed is passed negated to roll the truck backwards, while Velocity must still come out
// positive. Reverse uses the first gear's 800 with the sign flipped on the wheels, and Torque
// keeps reporting 800 even where the wheels get nothing.
TEST_P(Reverse, PullsWithTheFirstGearUpToTheLimit) {
    TruckScene scene;
    scene.settle();
    scene.truck->cambio = kTwoGears;
    scene.startEngine(Marchas::Tras);
    scene.truck->ComandosMoveY = 1.f;
    scene.frameAt(-GetParam().speed);
    EXPECT_EQ(scene.truck->MarchasAtual, "Marcha Ré");
    EXPECT_FLOAT_EQ(scene.truck->Torque, 800.f);
    EXPECT_FLOAT_EQ(scene.truck->Velocity, GetParam().speed);  // shown positive
    for (auto* wheel : scene.driven) EXPECT_FLOAT_EQ(wheel->motorTorque(), GetParam().wheelTorque);
}

// The middle case sits exactly on the limit and expects 0, so the cut includes the limit itself.
INSTANTIATE_TEST_SUITE_P(Tras, Reverse,
                         ::testing::Values(ReverseCase{10.f, -800.f}, ReverseCase{reference::kLimiteVelocidadeTras, 0.f},
                                           ReverseCase{20.f, 0.f}));

struct SteerCase {
    float speed;
    float share;  // of the full angle
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.speed << " kmh"; }

class SteeringAtSpeed : public ::testing::TestWithParam<SteerCase> {};

// The steering eases toward its target, so the input is held for 120 frames before the angle is
// read. From 40 km/h up the share is 40 divided by the speed: 80 gives 0.5 and 160 gives 0.25. The
// cases at 39 and 40 show there is no jump where the reduction begins.
TEST_P(SteeringAtSpeed, FullLockShrinksFromFortyUp) {
    TruckScene scene;
    scene.settle();
    scene.truck->ComandosMoveX = 1.f;
    for (int i = 0; i < 120; ++i) scene.frameAt(GetParam().speed);
    for (auto* wheel : scene.front)
        EXPECT_NEAR(wheel->steerAngle(), reference::kAnguloDirRodas * GetParam().share, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SteeringAtSpeed,
                         ::testing::Values(SteerCase{20.f, 1.f}, SteerCase{39.f, 1.f}, SteerCase{40.f, 1.f},
                                           SteerCase{80.f, 0.5f}, SteerCase{160.f, 0.25f}));

struct ControlCase {
    std::optional<int> control;
    float rate;  // per second
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << "control " << (c.control ? std::to_string(*c.control) : "absent");
}

class SteeringRate : public ::testing::TestWithParam<ControlCase> {};

// One frame from the centre exposes the rate before the input reaches full lock. At 6 per second
// the step is 6/60, or 0.1, so the front wheels turn a tenth of their full angle and the steering
// wheel 10 degrees about z. Its tilt of 20 about x must survive the turn. Only control 1 halves
// the rate; an absent setting behaves like 0.
TEST_P(SteeringRate, ComesFromTheControlScheme) {
    TruckScene scene({.control = GetParam().control});
    scene.settle();
    scene.truck->ComandosMoveX = 1.f;
    scene.world.frame(kFrame);
    const float step = kFrame * GetParam().rate;
    for (auto* wheel : scene.front) EXPECT_NEAR(wheel->steerAngle(), reference::kAnguloDirRodas * step, 1e-4f);
    EXPECT_NEAR(scene.truck->angleRotation, 100.f * step, 1e-4f);
    const engine::Vec3 volante = scene.volante->transform().localEulerAngles();
    EXPECT_NEAR(volante.z, 100.f * step, 1e-3f);
    EXPECT_NEAR(volante.x, 20.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Control, SteeringRate,
                         ::testing::Values(ControlCase{std::nullopt, 6.f}, ControlCase{0, 6.f}, ControlCase{1, 3.f},
                                           ControlCase{2, 6.f}));

struct WheelState {
    float motor;
    float brake;
};

struct BrakeCase {
    const char* name;
    bool engineOn;
    Marchas gear;
    bool braking;
    float speed;
    float throttle;
    WheelState front, driven, tag;
};

void PrintTo(const BrakeCase& c, std::ostream* os) { *os << c.name; }

class Brakes : public ::testing::TestWithParam<BrakeCase> {};

// EngineOn is written after startEngine so that the case has the last word on it. The brake and
// pedal are set before the single frame that turns them into wheel torques.
TEST_P(Brakes, AndTorquesOfEveryAxle) {
    const BrakeCase& c = GetParam();
    TruckScene scene;
    scene.settle();
    scene.truck->cambio = kTwoGears;
    scene.startEngine(c.gear);
    scene.truck->EngineOn = c.engineOn;
    scene.truck->Freiando(c.braking);
    scene.truck->ComandosMoveY = c.throttle;
    scene.frameAt(c.speed);
    auto expect = [](const std::vector<engine::WheelCollider*>& wheels, const WheelState& s, const char* axle) {
        for (auto* wheel : wheels) {
            EXPECT_FLOAT_EQ(wheel->motorTorque(), s.motor) << axle;
            EXPECT_FLOAT_EQ(wheel->brakeTorque(), s.brake) << axle;
        }
    };
    expect(scene.front, c.front, "front");
    expect(scene.driven, c.driven, "driven");
    expect(scene.tag, c.tag, "tag");
}

constexpr float kF = reference::kFreio;

// Releasing the pedal brakes the driven wheels with a tenth of the full force, even with the
// engine off. Below 5 km/h a running engine also puts 20 times the pedal on the tag axle in any
// gear, so -0.5 gives -10, and at exactly 5 this has ended. Braking removes that creep but does
// not cut the drive: the driven wheels then carry motor and brake torque together.
INSTANTIATE_TEST_SUITE_P(
    Axles, Brakes,
    ::testing::Values(
        BrakeCase{"ReleasedThrottleDragsTheDrivenWheels", true, Marchas::Frente, false, 15.f, 0.f,
                  {0.f, 0.f}, {0.f, kF / 10.f}, {0.f, 0.f}},
        BrakeCase{"ThrottleReleasesThem", true, Marchas::Frente, false, 15.f, 1.f, {0.f, 0.f}, {800.f, 0.f}, {0.f, 0.f}},
        BrakeCase{"BrakeHoldsEveryWheel", true, Marchas::Frente, true, 15.f, 0.f, {0.f, kF}, {0.f, kF}, {0.f, kF}},
        BrakeCase{"BrakeWithThrottleStillDrives", true, Marchas::Frente, true, 15.f, 1.f, {0.f, kF}, {800.f, kF},
                  {0.f, kF}},
        BrakeCase{"EngineOffReleasedDrags", false, Marchas::Frente, false, 15.f, 0.f, {0.f, 0.f}, {0.f, kF / 10.f},
                  {0.f, 0.f}},
        BrakeCase{"CreepBelowFive", true, Marchas::Neutro, false, 4.f, 1.f, {0.f, 0.f}, {0.f, 0.f}, {20.f, 0.f}},
        BrakeCase{"CreepEvenInReverse", true, Marchas::Tras, false, 4.f, 1.f, {0.f, 0.f}, {-800.f, 0.f}, {20.f, 0.f}},
        BrakeCase{"CreepFollowsThePedal", true, Marchas::Frente, false, 4.f, -0.5f, {0.f, 0.f}, {-400.f, 0.f},
                  {-10.f, 0.f}},
        BrakeCase{"NoCreepFromFive", true, Marchas::Frente, false, 5.f, 1.f, {0.f, 0.f}, {800.f, 0.f}, {0.f, 0.f}},
        BrakeCase{"NoCreepWithTheEngineOff", false, Marchas::Frente, false, 4.f, 1.f, {0.f, 0.f}, {0.f, 0.f},
                  {0.f, 0.f}},
        BrakeCase{"BrakeCancelsCreep", true, Marchas::Frente, true, 4.f, 1.f, {0.f, kF}, {800.f, kF}, {0.f, kF}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SecondSteeredAxle, FollowsTheFrontAtLessAngleAndBrakes) {
    TruckScene scene({.secondSteeredAxle = true});
    scene.settle();
    scene.truck->ComandosMoveX = -0.6f;
    scene.frames(30);
    // It follows the front axle as it stood before this frame's steering.
    const float left = scene.front[0]->steerAngle(), right = scene.front[1]->steerAngle();
    // Makes sure the front wheels have really turned; with angles near zero the divided values
    // would match without proving anything.
    ASSERT_LT(left, -1.f);
    scene.frames(1);
    EXPECT_FLOAT_EQ(scene.tag[0]->steerAngle(), left / 1.6f);
    EXPECT_FLOAT_EQ(scene.tag[1]->steerAngle(), right / 1.6f);
    EXPECT_FLOAT_EQ(scene.tag[0]->brakeTorque(), 0.f);
    // The front axle must still be moving in this frame. Otherwise its old and new angles would be
    // equal and the checks above could not show which one the second axle follows.
    EXPECT_NE(scene.front[0]->steerAngle(), left);
    // The truck is standing still, where the tag axle could otherwise creep, so a zero motor
    // torque is checked along with the brake.
    scene.truck->Freiando(true);
    scene.frames(1);
    for (auto* wheel : scene.tag) {
        EXPECT_FLOAT_EQ(wheel->brakeTorque(), reference::kFreio);
        EXPECT_FLOAT_EQ(wheel->motorTorque(), 0.f);
    }
}

// 120 frames are 2 seconds, so idling burns 0.14. The same time in gear at full throttle must
// bring the total to 0.28, twice the idle amount.
TEST(Fuel, BurnsAtOneRateWhileTheEngineRuns) {
    TruckScene scene;
    scene.settle();
    scene.truck->Combustivel = 10.f;
    scene.frames(60);
    EXPECT_FLOAT_EQ(scene.truck->Combustivel, 10.f) << "engine off burns nothing";

    scene.startEngine(Marchas::Neutro);
    scene.frames(120);
    const float idle = 10.f - scene.truck->Combustivel;
    EXPECT_NEAR(idle, 0.07f * 2.f, 1e-3f);

    scene.truck->MarchaAtual = Marchas::Frente;
    scene.truck->ComandosMoveY = 1.f;
    scene.frames(120);
    EXPECT_NEAR(10.f - scene.truck->Combustivel, 2.f * idle, 1e-3f) << "throttle and gear do not matter";
}

TEST(Fuel, ATankLastsCapacityOverConsumptionSeconds) {
    // 100 units at 0.07 a second last about 1429 s; a tank of 0.14 lasts 2 s by the same rule.
    TruckScene scene;
    scene.settle();
    scene.truck->Combustivel = 0.14f;
    scene.startEngine(Marchas::Neutro);
    // The loop below gives up after 10 seconds, so a tank that never empties fails the time check
    // instead of hanging the run. Fuel is taken a frame at a time, which is why the time is
    // allowed one and a half frames of error and the tank may end slightly below zero.
    const double start = scene.world.time().time();
    while (scene.truck->Combustivel > 0.f && scene.world.time().time() - start < 10.0) scene.world.frame(kFrame);
    EXPECT_NEAR(scene.world.time().time() - start, 2.0, kFrame * 1.5);
    EXPECT_GT(scene.truck->Combustivel, -0.07f * kFrame * 1.01f) << "ends at most one frame's burn below zero";
}

TEST(Fuel, AnEmptyTankFreezesTheEngineState) {
    TruckScene scene;
    scene.settle();
    scene.truck->cambio = kTwoGears;
    scene.startEngine(Marchas::Frente);
    scene.truck->ComandosMoveY = 1.f;
    scene.frameAt(15.f);
    const float rpm = scene.truck->RPM;
    const float pitch = scene.engineSound->pitch();
    // Just below zero is where a burned-out tank ends up. The new pedal and speed would normally
    // select gear 2 and put 300 on the wheels, so every value still matching the earlier frame
    // shows that the update was skipped.
    scene.truck->Combustivel = -0.001f;
    scene.truck->ComandosMoveY = 0.5f;
    scene.frameAt(45.f);
    EXPECT_FLOAT_EQ(scene.truck->Combustivel, -0.001f);
    EXPECT_EQ(scene.truck->MarchasAtual, "Marcha 1");
    EXPECT_FLOAT_EQ(scene.truck->Torque, 800.f);
    EXPECT_FLOAT_EQ(scene.truck->RPM, rpm);
    EXPECT_FLOAT_EQ(scene.engineSound->pitch(), pitch);
    for (auto* wheel : scene.driven) EXPECT_FLOAT_EQ(wheel->motorTorque(), 800.f) << "keeps its last torque";
}

// The drop to 15 km/h would select gear 1 and 800 if the engine ran. Keeping gear 2 and 600 shows
// that gear selection stops with the engine off, even with the pedal down again.
TEST(EngineOff, GivesNoTorqueAndKeepsTheGearText) {
    TruckScene scene;
    scene.settle();
    scene.truck->cambio = kTwoGears;
    scene.startEngine(Marchas::Frente);
    scene.truck->ComandosMoveY = 1.f;
    scene.frameAt(45.f);
    scene.truck->EngineOn = false;
    scene.truck->ComandosMoveY = 0.f;
    scene.frameAt(15.f);
    scene.truck->ComandosMoveY = 1.f;
    scene.frameAt(15.f);
    EXPECT_EQ(scene.truck->MarchasAtual, "Marcha 2");
    EXPECT_FLOAT_EQ(scene.truck->Torque, 600.f);
}

// The driver is shown in a scene without a destination, while the load appears only once one is
// set. The truck must also have found its own rigid body by then, without the test assigning it.
TEST(StartUp, ShowsTheDriverAndTheLoadOfAJob) {
    TruckScene idle;
    EXPECT_TRUE(idle.driver->activeSelf());
    EXPECT_FALSE(idle.load->activeSelf());
    EXPECT_EQ(idle.truck->corpoRigido.get(), idle.rigidbody);

    TruckScene onAJob({.destino = 3});
    EXPECT_TRUE(onAJob.load->activeSelf());
}

struct MirrorCase {
    std::optional<int> showMirror;
    bool shown;
};

void PrintTo(const MirrorCase& c, std::ostream* os) {
    *os << "showMirror " << (c.showMirror ? std::to_string(*c.showMirror) : "absent");
}

class Mirrors : public ::testing::TestWithParam<MirrorCase> {};

// The setting is compared with exactly 1 and not treated as a yes or no, so 2 hides the mirrors
// just as 0 or an absent value does.
TEST_P(Mirrors, ShowExactlyWhenTheSettingIsOne) {
    TruckScene scene({.showMirror = GetParam().showMirror});
    EXPECT_EQ(scene.mirrors->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(ShowMirror, Mirrors,
                         ::testing::Values(MirrorCase{std::nullopt, false}, MirrorCase{0, false}, MirrorCase{1, true},
                                           MirrorCase{2, false}));

// The comparison is exact, with no tolerance, so the marker's position has to reach the body
// unchanged.
TEST(CentreOfMass, SitsWhereTheMarkerIs) {
    TruckScene scene;
    EXPECT_EQ(scene.rigidbody->centerOfMass(), engine::Vec3(0.f, 0.5f, -0.4f));
}

}  // namespace
