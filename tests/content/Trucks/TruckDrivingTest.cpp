// The authored tuning of every truck on flat ground: full throttle forward reaches a
// shown 60 within about 25 s through the gear bands, the brake stops it from there
// within about 6 s, a released throttle slows it gently, and full lock at speed keeps it
// on its wheels. And on the map's steepest grade, loaded, the held brake keeps it still.
#include <gtest/gtest.h>

#include "content/Trucks/TruckCatalogue.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Trucks/CaminhaoMove.h"
#include "tests/support/TempDataFolder.h"

namespace content {
namespace {

using engine::GameObject;

constexpr float kFrame = 1.f / 50.f;

class TruckDriving : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        catalogue = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
        ASSERT_TRUE(catalogue) << error;
        // Tiles: wheel rays against one box kilometres long miss now and then.
        for (int i = 0; i < 40; ++i) {
            GameObject& tile = world.createObject("Chao");
            tile.addComponent<engine::BoxCollider>().setSize({200.f, 1.f, 50.f});
            tile.transform().setLocalPosition({0, -0.5f, -50.f + 50.f * static_cast<float>(i)});
        }
        GameObject& truck = world.instantiate(*catalogue->trucks()[static_cast<std::size_t>(GetParam())]->truckComplete);
        root = &truck;
        move = truck.getComponent<game::CaminhaoMove>();
        move->Combustivel = 100.f;
        run(2.f);  // settle on the springs
        move->EngineOn = true;
        move->MarchaAtual = game::Marchas::Frente;
    }

    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame);
    }
    // Seconds of full throttle until the shown speed reaches `speed`, at most 40.
    float accelerateTo(float speed) {
        move->ComandosMoveY = 1.f;
        float seconds = 0.f;
        while (move->Velocity < speed && seconds < 40.f) {
            world.frame(kFrame);
            seconds += kFrame;
            if (gears.empty() || !gears.ends_with(move->MarchasAtual)) gears += " " + move->MarchasAtual;
        }
        return seconds;
    }

    boleia::testing::TempDataFolder folder;
    std::unique_ptr<TruckCatalogue> catalogue;
    engine::World world;
    GameObject* root = nullptr;
    game::CaminhaoMove* move = nullptr;
    std::string gears;
};

TEST_P(TruckDriving, ReachesSixtyThroughTheGearsAndStopsFromIt) {
    const float seconds = accelerateTo(60.f);
    EXPECT_LE(seconds, 30.f) << "gears:" << gears;
    EXPECT_GE(seconds, 10.f) << "gears:" << gears;
    EXPECT_TRUE(gears.starts_with(" Marcha 1 Marcha 2 Marcha 3")) << gears;

    move->ComandosMoveY = 0.f;
    move->Freiando(true);
    float braking = 0.f;
    while (move->Velocity > 1.f && braking < 20.f) {
        world.frame(kFrame);
        braking += kFrame;
    }
    EXPECT_LE(braking, 7.f);
    EXPECT_GE(braking, 2.f);
    RecordProperty("secondsTo60", std::to_string(seconds));
    RecordProperty("secondsToStop", std::to_string(braking));
}

TEST_P(TruckDriving, ReleasedThrottleSlowsItGently) {
    accelerateTo(60.f);
    move->ComandosMoveY = 0.f;
    float last = move->Velocity;
    const float released = last;
    for (int i = 0; i < 10; ++i) {
        run(0.5f);
        EXPECT_LT(move->Velocity, last) << "after " << (i + 1) * 0.5f << " s";
        last = move->Velocity;
    }
    EXPECT_LT(last, released - 1.f);
    EXPECT_GT(last, released - 20.f);
}

TEST_P(TruckDriving, FullLockAtSpeedKeepsItOnItsWheels) {
    accelerateTo(60.f);
    move->ComandosMoveX = 1.f;
    run(4.f);
    EXPECT_GT(root->transform().up().y, 0.9f);
    EXPECT_GT(move->Velocity, 20.f);
}

TEST_P(TruckDriving, HeldBrakeKeepsItStillLoadedOnAnEightPercentGrade) {
    engine::World hill;
    const engine::Quat tilt = engine::euler(glm::degrees(std::atan(0.08f)), 0.f, 0.f);  // falling away ahead
    GameObject& slope = hill.createObject("Ladeira");
    slope.addComponent<engine::BoxCollider>().setSize({100.f, 1.f, 200.f});
    slope.transform().setPositionAndRotation(tilt * engine::Vec3(0.f, -0.5f, 0.f), tilt);
    GameObject& truck = hill.instantiate(*catalogue->trucks()[static_cast<std::size_t>(GetParam())]->truckComplete,
                                         tilt * engine::Vec3(0.f, 0.3f, 0.f), tilt);
    auto& parked = *truck.getComponent<game::CaminhaoMove>();
    parked.Destino = 1;  // loaded
    parked.Freiando(true);
    for (float t = 0; t < 4.f; t += kFrame) hill.frame(kFrame);
    const engine::Vec3 at = truck.transform().position();
    for (float t = 0; t < 5.f; t += kFrame) hill.frame(kFrame);
    EXPECT_LT(glm::length(truck.transform().position() - at), 0.03f) << "m crept in 5 s";
    EXPECT_LT(glm::length(truck.getComponent<engine::Rigidbody>()->velocity()), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, TruckDriving, ::testing::Range(0, 6));

}  // namespace
}  // namespace content
