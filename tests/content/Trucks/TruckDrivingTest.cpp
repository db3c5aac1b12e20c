// The authored tuning of every truck on flat ground: full throttle forward reaches a
// shown 60 within about 25 s, and the brake stops it from there within about 6 s.
#include <gtest/gtest.h>

#include "content/Trucks/TruckCatalogue.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/Trucks/CaminhaoMove.h"
#include "tests/support/TempDataFolder.h"

namespace content {
namespace {

using engine::GameObject;

class TruckDriving : public ::testing::TestWithParam<int> {};

TEST_P(TruckDriving, ReachesSixtyAndStopsFromIt) {
    boleia::testing::TempDataFolder folder;
    std::string error;
    const auto catalogue = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
    ASSERT_TRUE(catalogue) << error;
    engine::World world;
    GameObject& floor = world.createObject("Chao");
    floor.addComponent<engine::BoxCollider>().setSize({60.f, 1.f, 2000.f});
    floor.transform().setLocalPosition({0, -0.5f, 900.f});
    GameObject& truck = world.instantiate(*catalogue->trucks()[static_cast<std::size_t>(GetParam())]->truckComplete);
    auto& move = *truck.getComponent<game::CaminhaoMove>();
    move.Combustivel = 100.f;
    constexpr float kFrame = 1.f / 50.f;
    for (int i = 0; i < 100; ++i) world.frame(kFrame);  // settle on the springs

    move.EngineOn = true;
    move.MarchaAtual = game::Marchas::Frente;
    move.ComandosMoveY = 1.f;
    float seconds = 0.f;
    std::string gears;
    while (move.Velocity < 60.f && seconds < 40.f) {
        world.frame(kFrame);
        seconds += kFrame;
        if (gears.empty() || !gears.ends_with(move.MarchasAtual)) gears += " " + move.MarchasAtual;
    }
    RecordProperty("secondsTo60", std::to_string(seconds));
    EXPECT_LE(seconds, 30.f) << "gears:" << gears;
    EXPECT_GE(seconds, 10.f) << "gears:" << gears;

    move.ComandosMoveY = 0.f;
    move.Freiando(true);
    float braking = 0.f;
    while (move.Velocity > 1.f && braking < 20.f) {
        world.frame(kFrame);
        braking += kFrame;
    }
    RecordProperty("secondsToStop", std::to_string(braking));
    EXPECT_LE(braking, 7.f);
    EXPECT_GE(braking, 2.f);
    std::cout << "truck " << GetParam() << ": 60 in " << seconds << " s through" << gears << ", stops in "
              << braking << " s\n";
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, TruckDriving, ::testing::Range(0, 6));

}  // namespace
}  // namespace content
