// A tractor unit and its trailer drive like one: coupling does not throw the trailer
// about, the pair rests still, holds a curve at 80 km/h shown, and reverses at walking
// pace with the trailer following straight behind. Every trailer of the catalogue.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "tests/content/Fretes/TrailerScene.h"

namespace content {
namespace {

// Degrees the trailer's heading is off the tractor's.
float articulation(const TrailerScene& s) {
    const engine::Vec3 a = s.truck->transform().forward(), b = s.trailer->transform().forward();
    return glm::degrees(std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z));
}

class TrailerDriving : public ::testing::TestWithParam<int> {};

TEST_P(TrailerDriving, CouplesWithoutAJumpAndRestsStill) {
    TrailerScene scene(GetParam());
    engine::Vec3 before = scene.kingpin();
    scene.truck->EngineOn = true;
    scene.truck->MarchaAtual = game::Marchas::Tras;
    scene.truck->ComandosMoveY = 0.3f;
    scene.runUntil([&] {
        if (scene.truck->cargaCarreta) return true;
        before = scene.kingpin();
        return false;
    }, 15.f);
    ASSERT_EQ(scene.truck->cargaCarreta.get(), scene.trailer);
    EXPECT_LT(glm::length(scene.kingpin() - before), 0.15f) << "moved on coupling";
    EXPECT_NEAR(glm::length(scene.kingpin() - scene.hitch()), 0.f, 0.02f);

    scene.truck->ComandosMoveY = 0.f;
    scene.truck->Freiando(true);
    scene.run(4.f);
    float fastest = 0.f;
    for (int i = 0; i < 100; ++i) {
        scene.run(TrailerScene::kFrame);
        fastest = std::max({fastest, glm::length(scene.trailerBody->velocity()),
                            glm::length(scene.truckBody->velocity())});
    }
    EXPECT_LT(fastest, 0.05f) << "m/s at rest";
    EXPECT_LT(glm::length(scene.kingpin() - scene.hitch()), 0.05f);
}

TEST_P(TrailerDriving, HoldsACurveAtEightyAndReversesStraight) {
    TrailerScene scene(GetParam());
    ASSERT_TRUE(scene.reverseOnto());
    scene.run(1.f);
    scene.truck->MarchaAtual = game::Marchas::Frente;
    scene.truck->ComandosMoveY = 1.f;
    const float seconds = scene.runUntil([&] { return scene.truck->Velocity >= 80.f; }, 90.f);
    ASSERT_GE(scene.truck->Velocity, 80.f) << "after " << seconds << " s";

    // A long highway bend at 80: the pair stays upright, together and on the curve.
    float worstLean = 0.f, worstGap = 0.f;
    // About the highway bends of the map: some 170 m of radius.
    scene.truck->ComandosMoveX = 0.09f;
    for (float t = 0.f; t < 8.f; t += TrailerScene::kFrame) {
        scene.truck->ComandosMoveY = scene.truck->Velocity < 80.f ? 1.f : 0.f;
        scene.run(TrailerScene::kFrame);
        const float lean = glm::degrees(std::asin(std::abs(scene.trailer->transform().right().y)));
        worstLean = std::max(worstLean, lean);
        worstGap = std::max(worstGap, glm::length(scene.kingpin() - scene.hitch()));
    }
    EXPECT_LT(worstLean, 8.f) << "degrees of roll";
    EXPECT_LT(worstGap, 0.1f) << "m the kingpin left the hitch";
    EXPECT_LT(std::abs(articulation(scene)), 25.f);
    EXPECT_GT(scene.truck->Velocity, 70.f);

    // Stop, then back up at walking pace.
    scene.truck->ComandosMoveX = 0.f;
    scene.truck->ComandosMoveY = 0.f;
    scene.truck->Freiando(true);
    scene.runUntil([&] { return scene.truck->Velocity < 0.5f; }, 30.f);
    scene.run(1.f);
    scene.truck->Freiando(false);
    scene.truck->MarchaAtual = game::Marchas::Tras;
    scene.truck->ComandosMoveY = 1.f;
    const engine::Vec3 start = scene.truck->transform().position();
    const float startArticulation = articulation(scene);
    scene.run(8.f);
    const engine::Vec3 moved = scene.truck->transform().position() - start;
    EXPECT_LT(glm::dot(moved, scene.truck->transform().forward()), -3.f) << "m backwards";
    EXPECT_LE(scene.truck->Velocity, 12.f);
    EXPECT_LT(std::abs(articulation(scene)), std::abs(startArticulation) + 10.f);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TrailerDriving, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace content
