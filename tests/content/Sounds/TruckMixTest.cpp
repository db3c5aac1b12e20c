// The truck's own noises as the device mixes them (OpenAL's wave writer records the mix
// to a file, read back once the world is gone): the engine is louder with the throttle
// open at the same revs, the road noise rises with speed, and the listener volume at
// zero silences it all. The drive model is held still so that only the input under
// test changes. And the region's ambience: a parked truck with its engine off hears the
// countryside, more faintly from the cab, and nothing at listener volume zero.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/Sounds/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/Manager/SomAmbiente.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/RuidosDoCaminhao.h"
#include "tests/support/WaveRecording.h"

namespace {

struct Truck {
    float throttle = 0.f;
    float kmh = 0.f;
    bool engine = true;
    float listener = 1.f;
};

class TruckMix : public ::testing::Test {
protected:
    static void SetUpTestSuite() { boleia::testing::recordMixes(); }
    static void TearDownTestSuite() { boleia::testing::stopRecordingMixes(); }

    // The loudness of the truck's sounds held at `t` for a while, the engine at fixed revs.
    float record(const Truck& t) {
        {
            engine::World world;
            EXPECT_TRUE(world.module<engine::Audio>().hasDevice());
            world.module<engine::Audio>().setListenerVolume(t.listener);
            const content::SoundBank& bank = content::sounds();
            game::RuidosDoCaminhao* noises = nullptr;
            world.construct([&] {
                engine::GameObject& root = world.createObject("Caminhao");
                auto& move = root.addComponent<game::CaminhaoMove>();
                move.setEnabled(false);  // the inputs stay as set
                move.EngineOn = t.engine;
                move.Combustivel = 100.f;
                move.ComandosMoveY = t.throttle;
                move.Velocity = t.kmh;
                auto source = [&](const char* name, std::string_view clip) {
                    auto& s = world.createObject(name, &root.transform()).addComponent<engine::AudioSource>();
                    s.setClip(bank.get(clip));
                    return &s;
                };
                move.SomDoMotor = source("Motor", content::sound::EngineExterior);
                move.SomDoMotor->setLoop(true);
                move.SomDoMotor->setPitch(1.3f);
                if (t.engine) move.SomDoMotor->play();
                noises = &root.addComponent<game::RuidosDoCaminhao>();
                noises->caminhao = &move;
                noises->SomCarga = source("MotorCarga", content::sound::EngineLoad);
                noises->SomRodagem = source("Rodagem", content::sound::TyreRoar);
                noises->SomVento = source("Vento", content::sound::Wind);
            });
            for (int i = 0; i < 40; ++i) world.frame(0.05f);  // the heard load catches up
            EXPECT_NEAR(noises->carga, t.engine ? t.throttle : 0.f, 0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        // The steady sound while the test waits, not the start, whose length depends on how
        // busy the machine is.
        return boleia::testing::lastMix().tailRms(0.25f);
    }

    // The region's ambience around a parked truck, its engine off, at (x, z) of a region
    // whose square is 1 km with one town block in its middle.
    float ambience(float x, float z, bool cab, float listener = 1.f) {
        {
            engine::World world;
            world.module<engine::Audio>().setListenerVolume(listener);
            const content::SoundBank& bank = content::sounds();
            world.construct([&] {
                engine::GameObject& root = world.createObject("Caminhao");
                root.transform().setPosition({x, 0.f, z});
                auto& move = root.addComponent<game::CaminhaoMove>();
                move.setEnabled(false);
                move.SomExterno = bank.get(content::sound::EngineExterior);
                move.SomInterno = bank.get(content::sound::EngineInterior);
                move.TrocarSom(!cab);
                engine::GameObject& region = world.createObject("Ambiente");
                auto& som = region.addComponent<game::SomAmbiente>();
                auto layer = [&](const char* name, std::string_view clip) {
                    auto& s = world.createObject(name, &region.transform()).addComponent<engine::AudioSource>();
                    s.setClip(bank.get(clip));
                    return &s;
                };
                som.SomCampo = layer("Campo", content::sound::AmbienceFarmland);
                som.SomCidade = layer("Cidade", content::sound::AmbienceTown);
                som.regiao = {{0.f, 0.f}, {1000.f, 1000.f}};
                som.quadras = {{{450.f, 450.f}, {550.f, 550.f}}};
                som.caminhao = &move;
            });
            for (int i = 0; i < 100; ++i) world.frame(0.05f);  // the levels settle
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        }
        return boleia::testing::lastMix().tailRms(0.75f);
    }
};

TEST_F(TruckMix, ParkedWithTheEngineOffTheRegionIsHeardFainterFromTheCab) {
    EXPECT_GT(ambience(100.f, 100.f, false), 0.01f) << "the countryside is heard";
    // The town's murmur is the steadier loop, so the two recordings compare fairly.
    const float outside = ambience(500.f, 500.f, false);
    const float cab = ambience(500.f, 500.f, true);
    EXPECT_GT(outside, 0.01f) << "so is the town";
    EXPECT_GT(cab, 0.25f * outside);
    EXPECT_LT(cab, 0.45f * outside);
    EXPECT_LT(ambience(100.f, 100.f, false, 0.f), 1e-4f) << "listener volume zero";
    EXPECT_LT(ambience(-300.f, 100.f, false), 1e-4f) << "another region's ground";
}

TEST_F(TruckMix, TheEngineIsLouderWithTheThrottleOpenAtTheSameRevs) {
    const float idle = record({.throttle = 0.f});
    const float half = record({.throttle = 0.5f});
    const float full = record({.throttle = 1.f});
    ASSERT_GT(idle, 0.01f) << "no recording, or a silent engine";
    EXPECT_GT(half, 1.3f * idle);
    EXPECT_GT(full, 1.3f * half);
    EXPECT_LT(full, 4.f * idle) << "louder, not a different engine";
}

TEST_F(TruckMix, TyresAndWindRiseWithSpeed) {
    const float parked = record({.kmh = 0.f, .engine = false});
    const float town = record({.kmh = 20.f, .engine = false});
    const float highway = record({.kmh = 80.f, .engine = false});
    EXPECT_LT(parked, 1e-4f) << "no road noise standing still";
    EXPECT_GT(town, 0.005f);
    EXPECT_GT(highway, 3.f * town);
    EXPECT_LT(highway, 10.f * town);
}

TEST_F(TruckMix, TheListenerVolumeAtZeroMutesEveryTruckSound) {
    EXPECT_GT(record({.throttle = 1.f, .kmh = 80.f}), 0.05f);
    EXPECT_LT(record({.throttle = 1.f, .kmh = 80.f, .listener = 0.f}), 1e-4f);
}

}  // namespace
