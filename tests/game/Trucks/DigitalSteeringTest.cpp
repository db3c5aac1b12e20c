// The arrows and the keys as a thumb steers with them: a demand written as it stands by
// default, or ramped in and out at a rate that falls with speed (quick at a crawl,
// gentle on the highway) when the player turns the ramp on and whenever the keys steer.
#include <gtest/gtest.h>

#include "game/Save/GameDatabase.h"
#include "game/UI/Inputs/Setas.h"
#include "tests/game/Trucks/TruckScene.h"

namespace {

using trucktest::TruckScene;

constexpr float kFrame = 1.f / 60.f;

struct Arrows {
    TruckScene scene;
    game::Setas* setas = nullptr;

    explicit Arrows(bool ramp) {
        if (ramp) {
            game::GameData store = game::GameDatabase::LoadGame();
            store.SetKey("rampaSetas", 1);
            game::GameDatabase::SaveGame(store);
        }
        scene.world.construct([&] { setas = &scene.world.createObject("Setas").addComponent<game::Setas>(); });
        scene.frames(1);
        setas->Caminhao = scene.truck;
    }
    float input() const { return scene.truck->ComandosMoveX; }
    // One frame rolling at a shown `kmh`.
    void frame(float kmh) {
        scene.rigidbody->setVelocity(scene.body->transform().forward() * (kmh / 4.f));
        scene.world.frame(kFrame);
    }
    // Holds the right arrow (or the right key, `keys`) for `seconds` at a shown `kmh`;
    // the input at the moment it is let go.
    float hold(float seconds, float kmh, bool keys) {
        frame(kmh);  // the truck reads the speed
        if (keys) setas->PorTeclas();
        setas->ComandosX(1.f);
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            if (keys) setas->PorTeclas();
            frame(kmh);
        }
        const float reached = input();
        setas->ComandosX(0.f);
        return reached;
    }
};

struct Press {
    float seconds, kmh;
    float least, most;  // the steering input at release
    float rate;         // per second, toward full lock
};

class RampedSteering : public ::testing::TestWithParam<Press> {};

TEST_P(RampedSteering, ATapAndAHoldReachAsFarAsTheSpeedAllows) {
    const Press p = GetParam();
    for (const bool keys : {false, true}) {
        Arrows arrows(!keys);
        EXPECT_EQ(arrows.setas->rampa, !keys);
        const float reached = arrows.hold(p.seconds, p.kmh, keys);
        EXPECT_GE(reached, p.least) << (keys ? "keys" : "arrows");
        EXPECT_LE(reached, p.most) << (keys ? "keys" : "arrows");
        // Back to the centre at twice the rate in, no jump.
        int frames = 0;
        while (arrows.input() > 0.f && frames < 200) {
            arrows.frame(p.kmh);
            ++frames;
        }
        EXPECT_NEAR(static_cast<float>(frames) * kFrame, reached / (2.f * p.rate), 1.5f * kFrame);
        EXPECT_EQ(arrows.input(), 0.f);
    }
}

// Full lock from the centre takes 0.25 s at a crawl, 1 s at 80: 0.05 s of it is a
// sixth of the lock at 20 and a twentieth at 80.
INSTANTIATE_TEST_SUITE_P(TapsAndHolds, RampedSteering,
                         ::testing::Values(Press{0.05f, 20.f, 0.15f, 0.2f, 25.f / 7.f},
                                           Press{0.5f, 20.f, 1.f, 1.f, 25.f / 7.f},
                                           Press{0.05f, 80.f, 0.04f, 0.06f, 1.f},
                                           Press{0.5f, 80.f, 0.47f, 0.53f, 1.f}));

TEST(ArrowSteering, WithoutTheRampTheArrowsWriteTheirDemandAsItStands) {
    Arrows arrows(false);
    arrows.frame(80.f);
    for (const float demand : {-1.f, 0.f, 1.f, 0.f}) {
        arrows.setas->ComandosX(demand);
        EXPECT_EQ(arrows.input(), demand);
        arrows.frame(80.f);
        EXPECT_EQ(arrows.input(), demand) << "and it holds";
    }
}

}  // namespace
