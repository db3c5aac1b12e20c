/*
 * Pins down the conventions of the rotation and scalar helpers, so that a change of sign, order or
 * range shows up as a failed case. Angles are in degrees, with x as pitch, y as yaw and z as roll;
 * z points forward, x right and y up. Rotations are mostly checked by turning a vector or by
 * reading the angles back, since a quaternion and its negative stand for the same rotation. The
 * smoothing tests follow a value over many steps, with the velocity carried from call to call by
 * the caller.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"

// Test names show the angles, not the bytes of the vector.
namespace glm {
// It has to stand in the namespace of the vector type, because gtest finds PrintTo through the
// namespace of its argument.
void PrintTo(const vec3& v, std::ostream* os) { *os << v.x << " " << v.y << " " << v.z; }
}  // namespace glm

namespace {

using engine::Vec3;

// Compares plain numbers without wrapping angles, so 359.999 does not pass for 0.
void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A rotation, a vector to turn by it, and where that vector must end up.
struct TurnCase {
    Vec3 eulerDegrees;
    Vec3 vector;
    Vec3 turned;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << "euler ";
    glm::PrintTo(c.eulerDegrees, os);
}

class EulerTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(EulerTurns, RotateVectorsTheGamesWay) {
    const auto& c = GetParam();
    expectNear(engine::euler(c.eulerDegrees) * c.vector, c.turned);
}

// The cases with two angles fix the order. For {90, 90, 0}, pitch takes forward to straight down
// and yaw leaves it there; with yaw first, forward would become right, which pitch cannot move.
// For {90, 0, 90}, roll takes right to up and pitch then takes up to forward.
INSTANTIATE_TEST_SUITE_P(Math, EulerTurns, ::testing::Values(
    TurnCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},     // positive yaw turns forward to the right
    TurnCase{{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
    TurnCase{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},    // positive pitch looks down
    TurnCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},     // positive roll lifts the right side
    TurnCase{{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
    TurnCase{{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},    // roll first, then yaw: Z, X, Y
    TurnCase{{90, 0, 90}, {1, 0, 0}, {0, 0, 1}}));

class EulerRoundTrip : public ::testing::TestWithParam<Vec3> {};

TEST_P(EulerRoundTrip, AnglesComeBackInZeroTo360) {
    const Vec3 back = engine::eulerAngles(engine::euler(GetParam()));
    // Brings the input into the range of the result first: -10 becomes 350.
    const Vec3 expected{engine::repeatDegrees(GetParam().x), engine::repeatDegrees(GetParam().y),
                        engine::repeatDegrees(GetParam().z)};
    expectNear(back, expected, 2e-3f);
    for (float a : {back.x, back.y, back.z}) {
        EXPECT_GE(a, 0.f);
        EXPECT_LT(a, 360.f);
    }
}

// Each pitch here is within 90 degrees of level; 271 is -89. Beyond that the same rotation has
// another set of angles, as pitch 100 equals pitch 80 with yaw and roll both turned by 180, and
// the input need not come back.
INSTANTIATE_TEST_SUITE_P(Math, EulerRoundTrip, ::testing::Values(
    Vec3{0, 0, 0}, Vec3{10, 20, 30}, Vec3{-10, -20, -30}, Vec3{45, 315, 90}, Vec3{350, 200, 5},
    Vec3{0, 180, 0}, Vec3{89, 0, 0}, Vec3{271, 10, 0}));

TEST(Rotations, StraightUpOrDownPutsTheTurnInYaw) {
    // Looking straight down, yaw and roll turn about the same axis, so many pairs give this
    // rotation. The expected answer puts the whole 30 degrees in yaw and leaves roll at 0.
    const Vec3 back = engine::eulerAngles(engine::euler(90.f, 30.f, 0.f));
    expectNear(back, {90.f, 30.f, 0.f}, 0.05f);
}

TEST(Rotations, LookRotationFacesTheDirection) {
    expectNear(engine::eulerAngles(engine::lookRotation({1, 0, 0})), {0, 90, 0});
    expectNear(engine::eulerAngles(engine::lookRotation({0, 0, -1})), {0, 180, 0});
    // The direction is not of unit length, so the expected forward vector is normalized. The next
    // check, that right stays right, shows that looking down adds no roll.
    const engine::Quat down = engine::lookRotation({0, -1, 1});
    expectNear(down * Vec3(0, 0, 1), glm::normalize(Vec3(0, -1, 1)));
    expectNear(down * Vec3(1, 0, 0), {1, 0, 0});
    EXPECT_EQ(engine::lookRotation({0, 0, 0}), engine::kIdentity);
}

TEST(Rotations, BlendsTakeTheShorterArcAndClamp) {
    // These are 20 degrees apart through 0 and 340 the other way, so a blend along the longer arc
    // would give 180 halfway.
    const auto a = engine::euler(0, 10, 0), b = engine::euler(0, 350, 0);
    expectNear(engine::eulerAngles(engine::slerp(a, b, 0.5f)), {0, 0, 0});
    expectNear(engine::eulerAngles(engine::nlerp(a, b, 0.5f)), {0, 0, 0});
    expectNear(engine::eulerAngles(engine::slerp(a, b, 2.f)), {0, 350, 0});
    EXPECT_NEAR(engine::angle(a, b), 20.f, 1e-2f);
    expectNear(engine::eulerAngles(engine::rotateTowards(a, b, 5.f)), {0, 5, 0}, 1e-2f);
    expectNear(engine::fromToRotation({0, 0, 1}, {1, 0, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    // Opposite vectors leave the axis open, since any perpendicular one will do, so the test looks
    // just at where the vector ends up.
    expectNear(engine::fromToRotation({0, 0, 1}, {0, 0, -1}) * Vec3(0, 0, 1), {0, 0, -1});
}

TEST(Smoothing, CriticallyDampedApproachMatchesTheClosedForm) {
    // x(t) = target - target (1 + wt) e^(-wt), w = 2 / smoothTime.
    float x = 0.f, v = 0.f;
    // Fifty steps of 0.02 make t = 1 and w = 2, so the formula gives 10 - 10 * 3 * e^-2, about
    // 5.94. The tolerance leaves room for the error of finite steps.
    for (int i = 0; i < 50; ++i) x = engine::smoothDamp(x, 10.f, v, 1.f, 0.02f);
    EXPECT_NEAR(x, 10.f - 30.f * std::exp(-2.f), 0.05f);
    EXPECT_GT(v, 0.f);
    for (int i = 0; i < 1000; ++i) {
        x = engine::smoothDamp(x, 10.f, v, 1.f, 0.02f);
        ASSERT_LE(x, 10.f);  // never overshoots
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);
}

TEST(Smoothing, VectorsKeepTheirVelocityBetweenCalls) {
    Vec3 p{0.f}, v{0.f};
    p = engine::smoothDamp(p, {0, 0, 10}, v, 0.5f, 0.02f);
    const Vec3 firstVelocity = v;
    // Passing the same v back in is what continues the motion; with a fresh zero the second call
    // would start from rest again.
    p = engine::smoothDamp(p, {0, 0, 10}, v, 0.5f, 0.02f);
    EXPECT_GT(v.z, firstVelocity.z);  // still accelerating from rest
    EXPECT_GT(p.z, 0.f);
    EXPECT_FLOAT_EQ(p.x, 0.f);
}

TEST(Scalars, ClampsLerpsAndAngles) {
    EXPECT_EQ(engine::clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(engine::clamp01(-0.5f), 0.f);
    EXPECT_FLOAT_EQ(engine::lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_FLOAT_EQ(engine::inverseLerp(10.f, 20.f, 15.f), 0.5f);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(engine::inverseLerp(1.f, 1.f, 3.f), 0.f);
    EXPECT_FLOAT_EQ(engine::moveTowards(0.f, 1.f, 0.25f), 0.25f);
    // The step of 0.25 is larger than the 0.1 left, so the result stops on the target.
    EXPECT_FLOAT_EQ(engine::moveTowards(0.9f, 1.f, 0.25f), 1.f);
    EXPECT_FLOAT_EQ(engine::repeatDegrees(-90.f), 270.f);
    EXPECT_FLOAT_EQ(engine::repeatDegrees(720.f), 0.f);
    EXPECT_FLOAT_EQ(engine::deltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(engine::deltaAngle(10.f, 350.f), -20.f);
}

}  // namespace
