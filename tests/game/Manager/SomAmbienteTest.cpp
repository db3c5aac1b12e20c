// A region's ambience follows the player: the countryside inside the region, fading out
// over 150 m past its edge; the town murmur taking over within 250 m of a block; a
// share of 0.35 from the cab; the levels gliding at 1.5 a second; the driver on foot
// heard where the driver stands.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "game/Manager/SomAmbiente.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/CanvasConfig.h"

namespace {

// At this step a glide of 1.5 a second closes 1.5 * 0.02 = 0.03 of the remaining gap each frame.
constexpr float kFrame = 0.02f;

// Builds one truck, one driver and one region with its two sources for each test. The world owns
// the objects, and the raw pointers below are good for as long as it lives.
class Ambience : public ::testing::Test {
protected:
    void SetUp() override {
        world.construct([&] {
            engine::GameObject& root = world.createObject("Caminhao");
            truck = &root.addComponent<game::CaminhaoMove>();
            truck->setEnabled(false);  // only its place and its cab sound matter here
            // Both engine sounds share one silent clip, so TrocarSom has something to switch to
            // either way without a real recording.
            truck->SomExterno = truck->SomInterno = engine::AudioClip::fromFloat("Motor", 1, 22050, {0.f, 0.f});
            hud = &world.createObject("Hud").addComponent<game::CanvasConfig>();
            hud->setEnabled(false);
            hud->player = &world.createObject("Motorista");
            truck->canvasConfig = hud;

            engine::GameObject& region = world.createObject("Ambiente");
            som = &region.addComponent<game::SomAmbiente>();
            auto source = [&](const char* name) {
                auto& s = world.createObject(name, &region.transform()).addComponent<engine::AudioSource>();
                // 22050 samples at 22050 Hz last one second, far less than the 8 s runs, so a
                // source still playing at the end must have looped.
                s.setClip(engine::AudioClip::fromFloat(name, 1, 22050, std::vector<float>(22050, 0.1f)));
                return &s;
            };
            som->SomCampo = source("Campo");
            som->SomCidade = source("Cidade");
            // Corners are given as x and z: the region spans 0 to 1000 on both axes, and the
            // single block 400 to 500.
            som->regiao = {{0.f, 0.f}, {1000.f, 1000.f}};
            som->quadras = {{{400.f, 400.f}, {500.f, 500.f}}};
            // A volume other than 1 makes the authored scale visible: from the cab in the
            // countryside the source should settle at 0.5 * 0.35 = 0.175.
            som->Volume = 0.5f;
            som->caminhao = truck;
        });
    }
    void place(float x, float z) { truck->transform().setPosition({x, 0.f, z}); }
    void run(float seconds) {
        // The summed float time may come out a frame long or short, which does not matter once the
        // levels have settled. A test that needs an exact number of frames counts them itself.
        for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame);
    }

    engine::World world;
    game::CaminhaoMove* truck = nullptr;
    game::CanvasConfig* hud = nullptr;
    game::SomAmbiente* som = nullptr;
};

// A place and the levels expected there; campo and cidade are the shares before the authored
// volume is applied.
struct Where {
    const char* name;
    float x, z;
    bool cab;
    float campo, cidade;
};

void PrintTo(const Where& w, std::ostream* os) { *os << w.name; }

// Joins the fixture to the parameter interface, so the same scene serves these cases and the plain
// TEST_F tests below.
class AmbienceWhere : public Ambience, public ::testing::WithParamInterface<Where> {};

TEST_P(AmbienceWhere, SettlesToWhereThePlayerIs) {
    const Where w = GetParam();
    place(w.x, w.z);
    if (w.cab) truck->TrocarSom(false);
    // 8 s is about 400 frames, and 0.97 to the power 400 is under 0.00001, so what is left of the
    // glide is far inside the tolerances.
    run(8.f);
    EXPECT_NEAR(som->campo, w.campo, 0.01f);
    EXPECT_NEAR(som->cidade, w.cidade, 0.01f);
    EXPECT_NEAR(som->SomCampo->volume(), 0.5f * w.campo, 0.005f) << "under the authored volume";
    EXPECT_NEAR(som->SomCidade->volume(), 0.5f * w.cidade, 0.005f);
    EXPECT_TRUE(som->SomCampo->isPlaying() && som->SomCampo->loop());
    EXPECT_TRUE(som->SomCidade->isPlaying() && som->SomCidade->loop());
}

// Distances run from the nearest edge. At z = 625 the block ends 125 m back, so the town has 1 -
// 125/250 = 0.5 and the countryside the other half; 75 m outside the region leaves 1 - 75/150 =
// 0.5. The corner case is 90 m out on x and 120 m on z, a straight 150 m, hence silence; measuring
// the axes apart would leave some sound.
INSTANTIATE_TEST_SUITE_P(
    Places, AmbienceWhere,
    ::testing::Values(Where{"countryside", 100.f, 100.f, false, 1.f, 0.f},
                      Where{"countryside from the cab", 100.f, 100.f, true, 0.35f, 0.f},
                      Where{"in a town block", 450.f, 450.f, false, 0.f, 1.f},
                      Where{"in town from the cab", 450.f, 450.f, true, 0.f, 0.35f},
                      Where{"125 m from the block", 450.f, 625.f, false, 0.5f, 0.5f},
                      Where{"245 m from the block", 450.f, 745.f, false, 0.98f, 0.02f},
                      Where{"75 m past the edge", -75.f, 100.f, false, 0.5f, 0.f},
                      Where{"150 m past the edge", -150.f, 100.f, false, 0.f, 0.f},
                      Where{"past a corner", 1090.f, 1120.f, false, 0.f, 0.f}));

TEST_F(Ambience, GlidesAtOneAndAHalfASecondIntoTown) {
    place(100.f, 100.f);
    run(8.f);
    place(450.f, 450.f);
    for (int i = 0; i < 10; ++i) world.frame(kFrame);
    // Each frame keeps 0.97 of the gap, so ten keep 0.737. A straight-line fall of 1.5 a second
    // would give 0.7, outside the tolerance of 0.003.
    const float left = std::pow(1.f - 1.5f * kFrame, 10.f);  // 0.737
    EXPECT_NEAR(som->campo, left, 0.003f);
    EXPECT_NEAR(som->cidade, 1.f - left, 0.003f);
}

TEST_F(Ambience, TheDriverOnFootIsHeardWhereTheDriverStands) {
    place(100.f, 100.f);
    truck->TrocarSom(false);  // the engine was left on its cab sound
    // The truck stays in the countryside on its cab sound while the driver stands in the block.
    // Following the truck would settle at 0.35 of countryside, so a full town level shows that
    // both its place and its cab share are left out.
    hud->player->transform().setPosition({450.f, 0.f, 450.f});
    game::CanvasConfig::ForaCaminhao = true;
    run(8.f);
    EXPECT_NEAR(som->cidade, 1.f, 0.01f) << "in town, and not through the cab";
    EXPECT_NEAR(som->campo, 0.f, 0.01f);
}

TEST_F(Ambience, SilentWithNoTruckToFollow) {
    som->caminhao = nullptr;
    run(2.f);
    // Compared exactly, not nearly: with no truck the sources must be at zero, not just quiet.
    EXPECT_EQ(som->SomCampo->volume(), 0.f);
    EXPECT_EQ(som->SomCidade->volume(), 0.f);
}

}  // namespace
