// A loaded trailer makes the tractor roll sooner: a sudden full lock with the throttle
// lifted, which the tractor alone takes on its wheels at every speed to 80 km/h shown,
// keeps the combination up at 60 and turns it over at 75. Every trailer of the catalogue.
// (The highway curve at 80 is held upright in TrailerDrivingTest.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/content/Fretes/TrailerScene.h"

namespace content {
namespace {

struct Lock {
    int trailer;   // catalogue index; -1 for the tractor alone
    float kmh;     // shown, when the wheel goes over
    bool over;
};

void PrintTo(const Lock& c, std::ostream* os) {
    *os << (c.trailer < 0 ? std::string("tractor alone") : "trailer " + std::to_string(c.trailer)) << " at "
        << c.kmh << " km/h";
}

class TrailerRoll : public ::testing::TestWithParam<Lock> {};

TEST_P(TrailerRoll, SuddenFullLockWithTheThrottleLifted) {
    const Lock c = GetParam();
    TrailerScene scene(std::max(c.trailer, 0));
    if (c.trailer >= 0) ASSERT_TRUE(scene.reverseOnto());
    scene.run(1.f);
    scene.truck->EngineOn = true;
    scene.truck->MarchaAtual = game::Marchas::Frente;
    const engine::Vec3 v = scene.truck->transform().forward() * (c.kmh / 4.f);
    scene.truckBody->setVelocity(v);
    if (c.trailer >= 0) scene.trailerBody->setVelocity(v);
    scene.truck->ComandosMoveY = 1.f;
    scene.run(0.3f);
    scene.truck->ComandosMoveY = 0.f;
    scene.truck->ComandosMoveX = 1.f;
    float lean = 0.f;
    bool over = false;
    for (float t = 0; t < 5.f; t += TrailerScene::kFrame) {
        scene.run(TrailerScene::kFrame);
        lean = std::max(lean, glm::degrees(std::asin(std::clamp(scene.truck->transform().right().y, -1.f, 1.f))));
        over = over || scene.truck->transform().up().y < 0.5f;
    }
    EXPECT_EQ(over, c.over) << "largest lean " << lean << " degrees";
    if (c.over) return;
    EXPECT_GT(lean, 5.f) << "it leans hard all the same";
    EXPECT_LT(lean, 30.f);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TrailerRoll,
                         ::testing::Values(Lock{-1, 80.f, false}, Lock{0, 60.f, false}, Lock{0, 75.f, true},
                                           Lock{1, 60.f, false}, Lock{1, 75.f, true}, Lock{2, 60.f, false},
                                           Lock{2, 75.f, true}, Lock{3, 60.f, false}, Lock{3, 75.f, true}));

}  // namespace
}  // namespace content
