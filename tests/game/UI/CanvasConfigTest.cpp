/*
 * Drives the in-game HUD through a built scene, mostly by tapping its buttons, and checks what
 * follows in the truck, the panels, the sounds, the clock and the money. Tests first call begin,
 * which gives the scene the frames it needs to settle. Starting the engine is a random draw that
 * can fail, so tests either press until it runs or seed the source for a sure start. Time is
 * advanced by hand, since the engine button is ignored while a start sound plays and notices stay
 * up for seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "game/Cameras/TrocaCam.h"
#include "game/Trucks/Marchas.h"
#include "game/UI/Inputs/CharacterInputs.h"
#include "tests/game/UI/HudScene.h"

namespace {

using boleia::testing::HudOptions;
using boleia::testing::HudScene;
using game::CanvasConfig;

constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
const std::string kLowFuel = "Combustivel Baixo!";

// Pausing sets this to 0 and resuming brings it back to 0.7, so it tells whether the game is
// muted.
float listenerVolume(HudScene& scene) { return scene.world.module<engine::Audio>().listenerVolume(); }

// Starts the scene: the manager's region load, then the truck on its wheels.
void begin(HudScene& scene) { scene.frames(3); }

// Presses the engine button until the engine runs, waiting out each sound.
void startEngine(HudScene& scene) {
    // A press may fail by chance, so up to 50 are made. The 2 s wait matters because a press
    // during the start sound is ignored. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    for (int tries = 0; tries < 50 && !scene.truck().EngineOn; ++tries) {
        scene.tap("BotaoEngine");
        scene.run(2.f);
    }
    ASSERT_TRUE(scene.truck().EngineOn);
}

// Seeds the world's random source so that the next press starts the engine at once.
void startOnFirstPress(HudScene& scene) {
    // Repeats the HUD's own draw: a start fails when a number between 0 and fill + 0.12 is below
    // 0.1. Seeds are tried from 1 until the first draw succeeds, which is possible even on an
    // empty tank, where the range still reaches 0.12. EngineStart comes straight after seeding,
    // with no frame between, so that nothing else can use up that draw.
    const float fill = scene.hud().TanqueCombustivel->fillAmount;
    std::uint64_t seed = 1;
    while (engine::Random(seed).range(0.f, fill + 0.12f) < 0.1f) ++seed;
    scene.world.random().seed(seed);
    scene.hud().EngineStart();
    ASSERT_TRUE(scene.truck().EngineOn);
}

struct SchemeCase {
    // Saved settings the scene starts with; a key left out tests the default.
    std::map<std::string, int> store;
    std::string group;   // the control group shown, empty for none
    std::string layout;  // the pedal layout shown
};

TEST(CanvasConfigTest, TheStoreChoosesTheSteeringGroupItsPedalAndThePedalLayout) {
    // Without a saved control the arrows show, the same as for 1, and without newAccel the old
    // pedals show. The value 5 matches no group, so none is shown, but the pedal layout is still
    // chosen.
    const std::vector<SchemeCase> cases = {
        {{}, "Setas", "AcelAntigos"},
        {{{"control", 0}}, "Volante", "AcelAntigos"},
        {{{"control", 1}, {"newAccel", 1}}, "Setas", "AcelNovos"},
        {{{"control", 2}}, "Acelerometro", "AcelAntigos"},
        {{{"control", 5}}, "", "AcelAntigos"},
    };
    for (const SchemeCase& c : cases) {
        HudScene scene({c.store});
        begin(scene);
        const std::string which = c.group.empty() ? "none" : c.group;
        for (const char* group : {"Volante", "Setas", "Acelerometro"})
            EXPECT_EQ(scene.shown(group), c.group == group) << which << ": " << group;
        EXPECT_TRUE(scene.shown(c.layout)) << which;
        EXPECT_FALSE(scene.shown(c.layout == "AcelNovos" ? "AcelAntigos" : "AcelNovos")) << which;
        if (c.group.empty()) {
            EXPECT_FALSE(scene.hud().Acelerador) << "no group, no pedal";
        } else {
            ASSERT_TRUE(scene.hud().Acelerador) << which;
            // Each group has its own pedal, so the one in use must sit directly under the group
            // shown.
            EXPECT_EQ(scene.hud().Acelerador->transform().parent()->gameObject().name(), c.group);
        }
    }
}

TEST(CanvasConfigTest, WithTheEngineOffTheLabelPromptsInRedAndNeverShowsTheSpeed) {
    HudScene scene;
    begin(scene);
    const engine::Label& label = *scene.hud().Velocidade;
    EXPECT_EQ(label.text, "Ligue o Caminhão");
    EXPECT_EQ(label.color, kRed);
    EXPECT_FALSE(scene.hud().SetaOff->interactable()) << "the signals start off";

    startEngine(scene);
    // One more frame lets the label pick up the running engine.
    scene.frame();
    EXPECT_EQ(label.text, scene.truck().MarchasAtual + " - 0 KM/H");
    EXPECT_EQ(label.color, engine::Color::white());
    EXPECT_EQ(scene.hud().BotaoEngine->color, kGreen);
    EXPECT_FALSE(scene.truck().Freiando());

    // This press counts as a stop because startEngine has already waited out the start sound.
    scene.tap("BotaoEngine");
    scene.run(1.f);
    EXPECT_FALSE(scene.truck().EngineOn);
    EXPECT_TRUE(scene.truck().Freiando()) << "stopping the engine holds the brake";
    EXPECT_EQ(label.text, "Ligue o Caminhão");
    EXPECT_EQ(label.color, kRed);
    EXPECT_EQ(scene.hud().BotaoEngine->color, kRed);
    EXPECT_FALSE(scene.truck().SomDoMotor->isPlaying());
}

TEST(CanvasConfigTest, AStartFailsWhenTheSeededDrawFallsBelowATenthOfFillPlusPointTwelve) {
    for (const float fuel : {100.f, 50.f, 10.f, 0.5f}) {
        const std::uint64_t seed = 7;
        HudScene scene({{}, fuel, seed});
        begin(scene);
        scene.truck().Consumo = 0.f;  // the tank must read the same at every press
        engine::Random replay(seed);
        const float fill = fuel / 100.f;
        for (int press = 0; press < 12; ++press) {
            const bool wasOn = scene.truck().EngineOn;
            scene.hud().EngineStart();
            if (wasOn) {
                EXPECT_FALSE(scene.truck().EngineOn);
            } else {
                // Drawn only for a start. Stopping the engine uses no number, and an extra draw
                // here would put the two generators out of step.
                const bool fails = replay.range(0.f, fill + 0.12f) < 0.1f;
                EXPECT_EQ(scene.truck().EngineOn, !fails) << "fuel " << fuel << ", press " << press;
                EXPECT_EQ(scene.hudSound().isPlaying(), true);
            }
            scene.run(2.f);  // every sound has ended
        }
    }
}

// The expected shares are 0.1 / 1.12, about 0.089, and 0.1 / 0.12, about 0.833. The fixed seed
// makes the count repeatable, and 2000 presses keep chance well within the 0.02 allowed.
TEST(CanvasConfigTest, StartsFailAboutOneInElevenOnAFullTankAndFiveInSixOnAnEmptyOne) {
    for (const auto& [fuel, expected] : std::vector<std::pair<float, float>>{{100.f, 0.1f / 1.12f}, {0.f, 0.1f / 0.12f}}) {
        HudScene scene({{}, fuel, 99});
        begin(scene);
        int failures = 0;
        const int presses = 2000;
        for (int i = 0; i < presses; ++i) {
            scene.hud().EngineStart();
            if (!scene.truck().EngineOn) ++failures;
            // Without this the next press would be a stop and not another start; silencing the
            // sound keeps that press from being ignored.
            scene.truck().EngineOn = false;  // off again without the stop sound
            scene.hudSound().stop();
        }
        EXPECT_NEAR(static_cast<float>(failures) / presses, expected, 0.02f) << "fuel " << fuel;
    }
}

TEST(CanvasConfigTest, TheEngineButtonIsIgnoredWhileTheStartSoundPlaysAndTheEngineSoundFollowsASecondLater) {
    HudScene scene;
    begin(scene);
    startEngine(scene);
    scene.tap("BotaoEngine");  // stop
    // Lets the stop sound end, so that the seeded start is accepted.
    scene.run(1.f);
    startOnFirstPress(scene);
    EXPECT_FALSE(scene.truck().SomDoMotor->isPlaying());
    // The start sound is still playing, so this tap must neither stop the engine nor cancel the
    // engine sound due a second after the start.
    scene.tap("BotaoEngine");
    EXPECT_TRUE(scene.truck().EngineOn) << "pressed during the start sound";
    scene.run(1.f);
    EXPECT_TRUE(scene.truck().SomDoMotor->isPlaying());
    EXPECT_EQ(scene.truck().MarchaAtual, game::Marchas::Neutro);
    EXPECT_EQ(scene.hud().Marchas->value(), 1.f);
}

// Follows a delayed sound whose reason has gone: the engine starts at 0 s, is stopped at 0.6 s,
// and is checked at 1.6 s, past the second at which its sound was due. The short start clip is
// what allows a second press as early as 0.6 s.
TEST(CanvasConfigTest, StoppingRightAfterAStartKeepsTheEngineSoundOff) {
    HudScene scene;
    begin(scene);
    scene.hud().sounds.Start = scene.stopClip;  // a start sound shorter than the engine's delay
    startEngine(scene);
    scene.run(1.5f);
    scene.tap("BotaoEngine");
    scene.run(1.f);
    ASSERT_FALSE(scene.truck().EngineOn);
    startOnFirstPress(scene);
    scene.run(0.6f);
    scene.hud().EngineStart();  // off again before the engine sound was due
    scene.run(1.f);
    EXPECT_FALSE(scene.truck().SomDoMotor->isPlaying());
}

// The money label shows a notice for 5 s; each step waits them out.
bool noticeGiven(HudScene& scene) {
    // One frame lets the HUD see the new fuel level. The label is read before the wait, and 5.5 s
    // outlasts the notice, so a leftover text cannot count for the next step.
    scene.frame();
    const bool given = scene.money().Dinheiro->text == kLowFuel;
    scene.run(5.5f);
    return given;
}

// The limit is 20 of 100 and includes 20. Once given, the notice stays away at 15 and 5; only
// rising above the limit, here to 21, arms it again, so the first 19 warns and the second does
// not.
TEST(CanvasConfigTest, TheLowFuelNoticeComesOnceEachTimeTheTankFallsToAFifth) {
    struct Step {
        float fuel;
        bool notice;
    };
    HudScene scene;
    begin(scene);
    for (const Step& step : std::vector<Step>{
             {50.f, false}, {20.f, true}, {15.f, false}, {5.f, false}, {21.f, false}, {19.f, true}, {19.f, false}}) {
        scene.truck().Combustivel = step.fuel;
        EXPECT_EQ(noticeGiven(scene), step.notice) << "fuel " << step.fuel;
    }

    // The fuel is still 19 and its notice has been given, so a text here can only come from the
    // start itself.
    startOnFirstPress(scene);
    EXPECT_EQ(scene.money().Dinheiro->text, kLowFuel) << "a start on a low tank warns again";
    scene.run(5.5f);
    scene.hud().SairVeiculo();
    scene.frame();
    scene.hud().EntrarVeiculo();
    EXPECT_EQ(scene.money().Dinheiro->text, kLowFuel) << "so does climbing back in";
    EXPECT_EQ(scene.money().gameData.GetKey("Money"), 25000) << "a warning costs nothing";
}

TEST(CanvasConfigTest, AnEmptyTankFreezesTheGameButOnlyWhileTheDrivingPanelShows) {
    HudScene scene;
    begin(scene);
    scene.truck().Combustivel = 0.f;
    scene.frame();
    EXPECT_TRUE(scene.shown("AvisoCombustivel"));
    EXPECT_EQ(scene.world.time().timeScale(), 0.f);
    EXPECT_EQ(listenerVolume(scene), 0.f);

    // In a second scene the tank runs dry during a pause. The notice must wait for the driving
    // panel to return, and resuming must then end with time stopped and not running.
    HudScene paused;
    begin(paused);
    paused.tap("Pausar");
    paused.truck().Combustivel = 0.f;
    paused.frames(3);
    EXPECT_FALSE(paused.shown("AvisoCombustivel")) << "not over the pause panel";
    paused.tap("Continuar");
    EXPECT_TRUE(paused.shown("AvisoCombustivel"));
    EXPECT_EQ(paused.world.time().timeScale(), 0.f) << "resuming an empty truck freezes it again";
    paused.tap("ChamarReboqueCombustivel");
    // The tow takes 3000 from the starting 25000.
    EXPECT_EQ(paused.money().gameData.GetKey("Money"), 22000) << "the paid fuel tow";
}

// The first trip has 0 in each field, which the labels word as no place, no cargo and no
// destination. The second has real values, and its place numbers 2 and 3 appear as city names.
TEST(CanvasConfigTest, PauseStopsTimeAndSoundAndFillsTheTripLabels) {
    struct Trip {
        int ultimoLugar, lucro, destino;
        std::string lastPos, price, destiny;
    };
    const std::vector<Trip> trips = {
        {0, 0, 0, "Ainda não passou em nenhuma transportadora", "Atualmente sem carga",
         "Dirija para a transportadora mais próxima!"},
        {2, 4500, 3, "Localização da última transportadora: Santos", "Valor da carga: 4500",
         "Destino atual: Curitiba"},
    };
    for (const Trip& trip : trips) {
        HudScene scene;
        begin(scene);
        scene.truck().UltimoLugar = trip.ultimoLugar;
        scene.truck().Lucro = trip.lucro;
        scene.truck().Destino = trip.destino;
        scene.tap("Pausar");
        EXPECT_TRUE(scene.hud().Pausado);
        EXPECT_TRUE(scene.shown("Pause"));
        EXPECT_FALSE(scene.shown("Main"));
        EXPECT_EQ(scene.world.time().timeScale(), 0.f);
        EXPECT_EQ(listenerVolume(scene), 0.f);
        EXPECT_EQ(scene.hud().ShowLastPos->text, trip.lastPos);
        EXPECT_EQ(scene.hud().ShowPrice->text, trip.price);
        EXPECT_EQ(scene.hud().ShowDestiny->text, trip.destiny);

        scene.tap("Continuar");
        EXPECT_FALSE(scene.hud().Pausado);
        EXPECT_TRUE(scene.shown("Main"));
        EXPECT_FALSE(scene.shown("Pause"));
        EXPECT_EQ(scene.world.time().timeScale(), 1.f);
        // Resuming restores the earlier volume of 0.7, not full volume.
        EXPECT_FLOAT_EQ(listenerVolume(scene), 0.7f);
    }
}

// PararTempo shares the clock, sound and Pausado flag with the pause button but must not swap Main
// for Pause.
TEST(CanvasConfigTest, StoppingTimeLeavesThePanelsAsTheyAre) {
    HudScene scene;
    begin(scene);
    scene.hud().PararTempo(true);
    EXPECT_TRUE(scene.hud().Pausado);
    EXPECT_EQ(scene.world.time().timeScale(), 0.f);
    EXPECT_EQ(listenerVolume(scene), 0.f);
    EXPECT_TRUE(scene.shown("Main"));
    EXPECT_FALSE(scene.shown("Pause"));
    scene.hud().PararTempo(false);
    EXPECT_EQ(scene.world.time().timeScale(), 1.f);
    EXPECT_FLOAT_EQ(listenerVolume(scene), 0.7f);
}

// Goes out of the cab and back in within one scene, since entering has to undo what leaving did:
// canvases, brake, driver and cameras.
TEST(CanvasConfigTest, LeavingTheCabBrakesAndPutsTheDriverAtTheDoorAndEnteringTurnsItBack) {
    HudScene scene;
    begin(scene);
    game::CaminhaoMove& truck = scene.truck();
    // A throttle other than zero, so that the check after leaving shows it was really cleared.
    truck.ComandosMoveY = 0.6f;
    scene.tap("SairVeiculo");

    EXPECT_TRUE(CanvasConfig::ForaCaminhao);
    EXPECT_TRUE(scene.shown("CanvasJogador"));
    EXPECT_FALSE(scene.shown("CanvasMain"));
    EXPECT_TRUE(truck.Freiando());
    EXPECT_EQ(truck.ComandosMoveY, 0.f);
    engine::GameObject& player = scene.object("Jogador");
    EXPECT_TRUE(player.activeSelf());
    const engine::Transform& exit = scene.object("LocalSair").transform();
    EXPECT_NEAR(glm::distance(player.transform().position(), exit.position()), 0.f, 1e-4f);
    EXPECT_EQ(scene.object("Modelo").transform().localPosition(), engine::Vec3(0.f));
    EXPECT_FALSE(scene.shown("CameraExterna"));
    EXPECT_FALSE(scene.shown("CameraInterna"));
    EXPECT_FALSE(scene.shown("Motorista"));
    EXPECT_FALSE(scene.shown("Retrovisores"));

    // The walking stick and the buttons feed the driver's inputs.
    auto& inputs = *scene.hud().characterInputs;
    const engine::Vec2 stick = scene.centre("joyMove");
    // The finger goes down at the centre and a frame passes before it moves, so the stick sees a
    // press and then a drag. 150 pixels to the right give the full 1, and lifting returns the
    // stick to zero.
    scene.input.press(0, stick);
    scene.frame();
    scene.input.move(0, stick + engine::Vec2(150.f, 0.f));
    scene.frames(2);
    EXPECT_NEAR(inputs.move.x, 1.f, 1e-4f);
    scene.input.lift(0, stick);
    scene.frames(2);
    EXPECT_EQ(inputs.move, engine::Vec2(0.f));
    scene.press("Pular");
    EXPECT_TRUE(inputs.jump);
    scene.lift("Pular");
    EXPECT_FALSE(inputs.jump);

    scene.object("EntrarVeiculo").setActive(true);  // the truck shows it when the driver is near
    // Set to the cab view on purpose: entering must reset it to the exterior view.
    scene.hud().camInterna = true;
    scene.tap("EntrarVeiculo");
    EXPECT_FALSE(CanvasConfig::ForaCaminhao);
    EXPECT_TRUE(scene.shown("CanvasMain"));
    EXPECT_FALSE(scene.shown("CanvasJogador"));
    EXPECT_FALSE(truck.Freiando());
    EXPECT_FALSE(player.activeSelf());
    EXPECT_TRUE(scene.shown("Motorista"));
    EXPECT_TRUE(scene.shown("CameraExterna")) << "back in the exterior view";
    EXPECT_FALSE(scene.hud().camInterna);
}

// The orbit is the drag in pixels times the frame time, with the vertical axis turned round:
// moving by -60 gives a positive y.
TEST(CanvasConfigTest, ADragOnFootOrbitsTheDriversCamera) {
    HudScene scene;
    begin(scene);
    scene.hud().SairVeiculo();
    scene.frame();
    const engine::Vec2 at = scene.centre("CamDrag");
    scene.input.press(0, at);
    scene.frame();
    scene.input.move(0, at + engine::Vec2(100.f, -60.f));
    scene.frame();
    const auto& orbit = scene.hud().characterInputs->orbit;
    EXPECT_NEAR(orbit.x, HudScene::kFrame * 100.f, 1e-4f) << "sensitivity 10: a tenth per pixel-second";
    EXPECT_NEAR(orbit.y, HudScene::kFrame * 60.f, 1e-4f);
}

// Each tap disables the tapped button and enables the other two. The loop ends on SetaOff, so
// SetaD can be tapped again for the blink check.
TEST(CanvasConfigTest, TheTurnSignalButtonsDisableTheOneInUse) {
    struct Case {
        const char* button;
        bool e, off, d;
    };
    HudScene scene;
    begin(scene);
    for (const Case& c : std::vector<Case>{{"SetaD", true, true, false}, {"SetaE", false, true, true},
                                           {"SetaOff", true, false, true}}) {
        scene.tap(c.button);
        EXPECT_EQ(scene.hud().SetaE->interactable(), c.e) << c.button;
        EXPECT_EQ(scene.hud().SetaOff->interactable(), c.off) << c.button;
        EXPECT_EQ(scene.hud().SetaD->interactable(), c.d) << c.button;
    }
    scene.tap("SetaD");
    EXPECT_TRUE(scene.shown("SetaR")) << "the right lamp blinks on at once";
    // The lamp is lit from 0 to 0.8 s and dark until 1.6 s, so 1 s falls in the dark part. A
    // restarted blink would light it at once, which is how the second tap would show.
    scene.run(1.f);
    ASSERT_FALSE(scene.shown("SetaR")) << "dark for the second 0.8 s";
    scene.tap("SetaD");
    EXPECT_FALSE(scene.shown("SetaR")) << "a disabled button does not restart the blink";
}

// The mirror needs both the cab view and a saved showMirror of 1. Two taps go into the cab and out
// again, so the mirror must also vanish on the way out.
TEST(CanvasConfigTest, TheCameraButtonShowsTheRightMirrorOnlyInTheCabAndOnlyWhenAsked) {
    for (const int mirror : {0, 1}) {
        HudOptions options;
        if (mirror == 1) options.store["showMirror"] = 1;  // absent, the mirror stays off
        HudScene scene(options);
        begin(scene);
        scene.tap("TrocarCam");
        EXPECT_TRUE(scene.hud().camInterna);
        EXPECT_TRUE(scene.shown("CameraInterna"));
        EXPECT_EQ(scene.shown("RetrovisorD"), mirror == 1) << "showMirror " << mirror;
        scene.tap("TrocarCam");
        EXPECT_FALSE(scene.hud().camInterna);
        EXPECT_TRUE(scene.shown("CameraExterna"));
        EXPECT_FALSE(scene.shown("RetrovisorD"));
    }
}

TEST(CanvasConfigTest, TheGearLeverTruncatesItsValue) {
    HudScene scene;
    begin(scene);
    engine::Slider& lever = *scene.hud().Marchas;
    // The lever would otherwise hold whole numbers only, and 1.9 could not reach the conversion.
    // Truncated it is 1, Neutro; rounded it would be 2, Tras.
    lever.setWholeNumbers(false);
    for (const auto& [value, gear] : std::vector<std::pair<float, game::Marchas>>{
             {0.f, game::Marchas::Frente}, {1.9f, game::Marchas::Neutro}, {2.f, game::Marchas::Tras}}) {
        lever.setValue(value);
        EXPECT_EQ(scene.truck().MarchaAtual, gear) << value;
    }
}

TEST(CanvasConfigTest, TheBrakeHoldsWhilePressedAndHissesOnRelease) {
    HudScene scene;
    begin(scene);
    startEngine(scene);
    // The HUD's sound source must be silent before the release, or the last check could pass on
    // the start sound.
    scene.run(2.f);
    scene.press("Freio");
    EXPECT_TRUE(scene.truck().Freiando());
    EXPECT_FALSE(scene.hudSound().isPlaying());
    scene.lift("Freio");
    EXPECT_FALSE(scene.truck().Freiando());
    EXPECT_TRUE(scene.hudSound().isPlaying());
}

// The crash clip is replaced by five seconds of silent samples, 8000 * 5 at 8000 Hz, which still
// count as playing. In the second half the crash comes 0.6 s into the engine's sound and the check
// follows 1.5 s later. An accepted crash would still be running then, so silence shows that it was
// dropped. Whether the start succeeds does not matter.
TEST(CanvasConfigTest, ACrashSoundsOnlyOverSilence) {
    HudScene scene;
    begin(scene);
    scene.hud().sounds.CrashSound = engine::AudioClip::fromFloat("Crash", 1, 8000, std::vector<float>(8000 * 5));
    scene.hud().Crash();
    EXPECT_TRUE(scene.hudSound().isPlaying());
    scene.run(5.5f);
    EXPECT_FALSE(scene.hudSound().isPlaying());
    scene.hud().EngineStart();
    scene.run(0.6f);
    scene.hud().Crash();  // over the start or failure sound: nothing more
    scene.run(1.5f);
    EXPECT_FALSE(scene.hudSound().isPlaying()) << "no crash sound queued behind the start";
}

}  // namespace
