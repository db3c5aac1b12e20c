/*
 * Checks a two-bone solver on a small leg built from three nested objects. A test calls solve()
 * with a target, a hint for the side the knee bends to and a weight, then reads the joints' world
 * positions back from the transforms. The solver writes into those transforms, so a Leg used again
 * starts from the pose of the last solve.
 */
#include <gtest/gtest.h>

#include "engine/animation/TwoBoneIk.h"
#include "engine/core/World.h"

namespace {

using engine::Vec3;

// A leg hanging down from the hip at the origin: thigh 0.45 m, shin 0.4 m, knee bending
// forward (+z).
struct Leg {
    engine::World world;
    engine::GameObject& hip = world.createObject("Coxa");
    engine::GameObject& knee = world.createObject("Canela", &hip.transform());
    engine::GameObject& foot = world.createObject("Pe", &knee.transform());
    engine::TwoBoneIk ik{&hip.transform(), &knee.transform(), &foot.transform()};
    const Vec3 hint{0.f, -0.4f, 1.f};

    Leg() {
        // Positions are relative to the parent, so the foot starts at (0, -0.85, 0), with the leg
        // straight.
        knee.transform().setLocalPosition({0.f, -0.45f, 0.f});
        foot.transform().setLocalPosition({0.f, -0.4f, 0.f});
    }
    Vec3 end() const { return foot.transform().position(); }
    // How far the knee stands out of the hip-to-foot line towards the hint's side.
    float kneeTowardsHint() const {
        const Vec3 a = hip.transform().position(), c = end(), b = knee.transform().position();
        const Vec3 d = glm::normalize(c - a);
        // Taking away the part along the hip-to-foot line leaves the knee's sideways offset. Its
        // dot product with the hint's sideways direction is positive on the hint's side, 0 for a
        // straight leg and negative when bent backwards.
        const Vec3 out = (b - a) - d * glm::dot(b - a, d);
        const Vec3 side = (hint - a) - d * glm::dot(hint - a, d);
        return glm::dot(out, glm::normalize(side));
    }
};

TEST(TwoBoneIk, ALimbReachesAPointWithinReachAndKeepsItsBonesLengths) {
    // The distances from the hip run from about 0.36 to 0.84 m, inside the 0.05 to 0.85 m that
    // bones of 0.45 and 0.4 m can span.
    for (const Vec3 target : {Vec3(0.f, -0.7f, 0.1f), Vec3(0.1f, -0.5f, 0.3f), Vec3(0.f, -0.3f, -0.2f),
                              Vec3(-0.2f, -0.8f, 0.f), Vec3(0.f, -0.84f, 0.f)}) {
        Leg leg;
        leg.ik.solve(target, leg.hint, 1.f);
        EXPECT_LT(glm::length(leg.end() - target), 1e-3f) << target.x << " " << target.y << " " << target.z;
        EXPECT_NEAR(glm::length(leg.knee.transform().position() - leg.hip.transform().position()), 0.45f, 1e-4f);
        EXPECT_NEAR(glm::length(leg.end() - leg.knee.transform().position()), 0.4f, 1e-4f);
        EXPECT_GE(leg.kneeTowardsHint(), -1e-4f) << "the knee bends towards the front";
    }
}

TEST(TwoBoneIk, APointOutOfReachGetsTheLimbStraightAndAimedAtIt) {
    for (const Vec3 target : {Vec3(0.f, -2.f, 0.f), Vec3(0.5f, -1.f, 0.5f), Vec3(0.f, 0.f, 3.f)}) {
        Leg leg;
        leg.ik.solve(target, leg.hint, 1.f);
        const Vec3 reached = leg.end() - leg.hip.transform().position();
        // Fully stretched, the bones add up to 0.45 + 0.4 m.
        EXPECT_NEAR(glm::length(reached), 0.85f, 1e-3f);
        EXPECT_GT(glm::dot(glm::normalize(reached), glm::normalize(target)), 0.9999f);
        EXPECT_GE(leg.kneeTowardsHint(), -1e-4f);
    }
}

TEST(TwoBoneIk, TheBendNeverFlipsAsThePointSweepsThroughStraight) {
    Leg leg;
    // The foot goes from tucked up, through the full stretch, out of reach and back.
    for (float y = -0.3f; y > -1.2f; y -= 0.02f) {
        leg.ik.solve({0.f, y, 0.05f}, leg.hint, 1.f);
        EXPECT_GE(leg.kneeTowardsHint(), -1e-4f) << "at " << y;
    }
    for (float y = -1.2f; y < -0.3f; y += 0.02f) {
        leg.ik.solve({0.f, y, -0.05f}, leg.hint, 1.f);
        EXPECT_GE(leg.kneeTowardsHint(), -1e-4f) << "back at " << y;
        // Down to -0.84 the point is within reach and must be met. Beyond that the straight leg
        // falls short, at y = -1.2 by about 0.35 m, hence the wider limit.
        EXPECT_LT(glm::length(leg.end() - Vec3(0.f, y, -0.05f)), y > -0.84f ? 1e-3f : 0.4f);
    }
}

TEST(TwoBoneIk, TheWeightBlendsFromThePoseToThePoint) {
    Leg none, half;
    const Vec3 target{0.f, -0.6f, 0.3f};
    none.ik.solve(target, none.hint, 0.f);
    EXPECT_LT(glm::length(none.end() - Vec3(0.f, -0.85f, 0.f)), 1e-5f);
    half.ik.solve(target, half.hint, 0.5f);
    // The share of the full 0.39 m that the foot has moved. The limits are wide because the test
    // asks for roughly half, not for an exact path.
    const float way = glm::length(half.end() - Vec3(0.f, -0.85f, 0.f)) / glm::length(target - Vec3(0.f, -0.85f, 0.f));
    EXPECT_GT(way, 0.3f);
    EXPECT_LT(way, 0.7f);
}

}  // namespace
