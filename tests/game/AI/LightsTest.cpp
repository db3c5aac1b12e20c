/*
 * Steps a three-approach junction through simulated frames to check which light is green, when a
 * fine can be charged and what a crossing costs. The tests share one fixture that builds the
 * scene, and time moves in 1/60 s steps, so a 10 s phase is 600 frames. Elapsed time adds up over
 * the calls, including the time a crossing takes, so adding or reordering a step shifts the later
 * checks against the phase.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "game/AI/Multa.h"
#include "game/AI/TrafficLights.h"
#include "game/Save/GameDatabase.h"
#include "game/UI/ShowInfo.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;

// A junction of three approaches, `time` 10 s, with the fine volume of each approach
// 20 m apart along x, and the truck (a kinematic box tagged "Player") far away.
struct Junction {
    // Declared before the world, so it is constructed first and destroyed last.
    boleia::testing::TempDataFolder folder;
    engine::World world;
    game::TrafficLights* lights = nullptr;
    game::ShowInfo* info = nullptr;
    engine::GameObject* truck = nullptr;

    explicit Junction(int start = 0) {
        world.construct([&] {
            engine::GameObject& display = world.createObject("Dinheiro");
            info = &display.addComponent<game::ShowInfo>();
            info->Dinheiro = &display.addComponent<engine::Label>();
            truck = &world.createObject("Caminhao");
            truck->setTag("Player");
            truck->transform().setPosition({0.f, 0.f, 500.f});
            truck->addComponent<engine::Rigidbody>().setIsKinematic(true);
            truck->addComponent<engine::BoxCollider>().setSize({2.f, 2.f, 2.f});
            engine::GameObject& group = world.createObject("Semaforo");
            lights = &group.addComponent<game::TrafficLights>();
            lights->time = 10.f;
            lights->currentTrafficGreen = start;
            for (int i = 0; i < 3; ++i) {
                game::TrafficLight light;
                light.green = &world.createObject("Verde", &group.transform());
                light.red = &world.createObject("Vermelha", &group.transform());
                engine::GameObject& barrier = world.createObject("Barreira", &group.transform());
                barrier.transform().setPosition({i * 20.f, 0.f, -50.f});
                light.collider = &barrier.addComponent<engine::BoxCollider>();
                lights->trafficLights.push_back(light);
                engine::GameObject& fine = world.createObject("Multa", &group.transform());
                fine.transform().setPosition({i * 20.f, 0.f, 0.f});
                auto& box = fine.addComponent<engine::BoxCollider>();
                box.setSize({4.f, 4.f, 4.f});
                box.setTrigger(true);
                fine.addComponent<game::Multa>().indice = i;
            }
        });
    }
    void run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s becomes 6 frames even if
        // the division lands just below 6.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.frame(kFrame);
    }
    int green() const {
        int found = -1, count = 0;
        for (std::size_t i = 0; i < lights->trafficLights.size(); ++i) {
            const game::TrafficLight& l = lights->trafficLights[i];
            const bool isGreen = l.green->activeSelf() && !l.red->activeSelf() && !l.collider->enabled();
            const bool isRed = !l.green->activeSelf() && l.red->activeSelf() && l.collider->enabled();
            EXPECT_TRUE(isGreen || isRed) << "light " << i << " shows one lamp, barrier with red";
            if (isGreen) found = static_cast<int>(i), ++count;
        }
        // A count other than one comes back negative, so it can't be taken for an index: none
        // green gives -1, two give -3.
        return count == 1 ? found : -count - 1;  // -1 when none is green
    }
    // The truck drives through approach i's fine volume and away again.
    void cross(int i) {
        // Six frames inside and six outside let the volume notice the truck, and each call adds
        // 0.2 s to the phase clock.
        truck->transform().setPosition({i * 20.f, 0.f, 0.f});
        run(0.1f);
        truck->transform().setPosition({0.f, 0.f, 500.f});
        run(0.1f);
    }
    int money() const { return *info->gameData.data.find("Money"); }
};

TEST(TrafficLights, GreenGoesRoundEveryPhaseWithOneLightGreenAndItsBarrierOff) {
    Junction j;
    // Sampled every 5 s from 1 s on: 1 and 6 s fall in light 0's phase, 11 and 16 s in light 1's,
    // 21 and 26 s in light 2's, and 31 s is back at light 0.
    const int expected[] = {0, 0, 1, 1, 2, 2, 0};
    j.run(1.f);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(j.green(), expected[k]) << "at " << 1 + k * 5 << " s";
        j.run(5.f);
    }
}

TEST(TrafficLights, AStartBeyondTheLastLightShowsAllRedThenStartsAtTheFirst) {
    // Index 5 matches none of lights 0 to 2, so the whole first phase is red; by 11 s the second
    // phase has wrapped to 0.
    Junction j(5);
    j.run(1.f);
    EXPECT_EQ(j.green(), -1);
    j.run(10.f);
    EXPECT_EQ(j.green(), 0);
}

TEST(TrafficLights, TheFineWindowOpensTwoSecondsIntoEachPhase) {
    Junction j;
    j.run(1.9f);
    EXPECT_FALSE(j.lights->canPay);
    j.run(0.2f);
    EXPECT_TRUE(j.lights->canPay);
    j.run(7.8f);
    EXPECT_TRUE(j.lights->canPay);
    j.run(0.2f);  // 10.1 s: a new phase, its grace
    EXPECT_FALSE(j.lights->canPay);
    j.run(2.f);
    EXPECT_TRUE(j.lights->canPay);
}

TEST(Multa, CrossingOnRedInsideTheWindowCostsTheFineOncePerPhase) {
    Junction j;
    const int start = j.money();
    j.run(1.f);
    j.cross(1);  // red, but in the grace
    EXPECT_EQ(j.money(), start);
    EXPECT_FALSE(j.lights->canPay);
    // The first crossing ended at 1.2 s; this takes the clock to 3.2 s, past the 2 s grace.
    j.run(2.f);
    j.cross(0);  // green
    EXPECT_EQ(j.money(), start);
    EXPECT_TRUE(j.lights->canPay);
    j.cross(1);  // red, window open
    EXPECT_EQ(j.money(), start - game::Multa::kValor);
    EXPECT_EQ(j.info->Dinheiro->text, game::Multa::kAviso);
    // Charging closes the window, which is what keeps the crossing of light 2 below free.
    EXPECT_FALSE(j.lights->canPay);
    j.cross(2);  // red again in the same phase
    EXPECT_EQ(j.money(), start - game::Multa::kValor);
    // From 3.8 s to 12.8 s: the phase changes at 10 s and its grace ends at 12 s.
    j.run(9.f);  // next phase: light 1 green, 0 red, window open again
    j.cross(0);
    EXPECT_EQ(j.money(), start - 2 * game::Multa::kValor);
    // Reads the save back through the database instead of the in-memory data that money() uses.
    EXPECT_EQ(game::GameDatabase::LoadGame().GetKey("Money", 0), start - 2 * game::Multa::kValor) << "saved at once";
}

}  // namespace
