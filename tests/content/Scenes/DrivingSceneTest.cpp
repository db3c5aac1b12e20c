// The driving scene as content authors it, not a test's copy of it: where each HUD
// field's object sits and whether it shows at the start, that the buttons are bound to
// what their names say, and the camera rig around the truck.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Cameras/CamConfig.h"
#include "game/Cameras/CamInterna.h"
#include "game/Cameras/CameraFar.h"
#include "game/Cameras/TrocaCam.h"
#include "game/UI/ShowInfo.h"
#include "tests/content/Scenes/DrivingGame.h"

namespace {

using boleia::testing::DrivingGame;

const std::string kMain = "HUD/CanvasMain/Main/";

// Whether `object` is `path` or lies under it.
bool under(const engine::GameObject& object, const std::string& path) {
    // The slash joins the prefix so that a sibling with a longer name does not count:
    // "HUD/CanvasMain/MainMenu" is not under "HUD/CanvasMain/Main", while
    // "HUD/CanvasMain/Main/Setas" is. rfind from position 0 can match only at the start.
    const std::string at = object.path();
    return at == path || at.rfind(path + "/", 0) == 0;
}

TEST(DrivingScene, EachHudFieldHoldsTheObjectOfItsNameInItsPanel) {
    DrivingGame game;  // "control" absent: the arrow buttons
    const game::CanvasConfig& hud = game.hud();
    struct Case {
        const engine::GameObject* object;
        const char* name;
        // An ancestor at any depth, not necessarily the direct parent, as under() accepts the
        // whole subtree.
        const char* panel;
        // State in the hierarchy: an object whose own flag is on still counts as hidden when a
        // parent is off.
        bool shown;
    };
    // Built after the game, since the pointers and ShowInfo::instance come from the loaded scene.
    // Of Volante, Setas and Acelerometro, only Setas shows when there is no "control" key.
    const Case cases[] = {
        {hud.canvasMain.get(), "CanvasMain", "HUD", true},
        {hud.Main.get(), "Main", "HUD/CanvasMain", true},
        {hud.Pause.get(), "Pause", "HUD/CanvasMain", false},
        {hud.AvisoCombustivel.get(), "AvisoCombustivel", "HUD/CanvasMain", false},
        {hud.canvasJogador.get(), "CanvasJogador", "HUD", false},
        {hud.botaoEntrar.get(), "EntrarVeiculo", "HUD/CanvasJogador", false},
        {hud.Volante.get(), "Volante", "HUD/CanvasMain/Main", false},
        {hud.Setas.get(), "Setas", "HUD/CanvasMain/Main", true},
        {hud.Acelerometro.get(), "Acelerometro", "HUD/CanvasMain/Main", false},
        {hud.RetrovisorD.get(), "RetrovisorD", "HUD/CanvasMain/Main", false},
        {&hud.Velocidade->gameObject(), "Velocidade", "HUD/CanvasMain/Main", true},
        {&hud.TanqueCombustivel->gameObject(), "TanqueCombustivel", "HUD/CanvasMain/Main", true},
        {&hud.BotaoEngine->gameObject(), "BotaoEngine", "HUD/CanvasMain/Main", true},
        {&hud.SetaE->gameObject(), "SetaE", "HUD/CanvasMain/Main", true},
        {&hud.SetaOff->gameObject(), "SetaOff", "HUD/CanvasMain/Main", true},
        {&hud.SetaD->gameObject(), "SetaD", "HUD/CanvasMain/Main", true},
        {&hud.Marchas->gameObject(), "Marchas", "HUD/CanvasMain/Main", true},
        {&hud.Acelerador->gameObject(), "Acelerador", "HUD/CanvasMain/Main/Setas", true},
        {&hud.ShowLastPos->gameObject(), "ShowLastPos", "HUD/CanvasMain/Pause", false},
        {&hud.ShowPrice->gameObject(), "ShowPrice", "HUD/CanvasMain/Pause", false},
        {&hud.ShowDestiny->gameObject(), "ShowDestiny", "HUD/CanvasMain/Pause", false},
        {&hud.joyMove->gameObject(), "joyMove", "HUD/CanvasJogador", false},
        {&game::ShowInfo::instance->gameObject(), "Dinheiro", "CanvasDinheiro", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fatal, because the next lines dereference the pointer; the EXPECTs after it let the
        // remaining rows run on a mismatch.
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(c.object->name(), c.name);
        EXPECT_TRUE(under(*c.object, c.panel)) << c.object->path();
        EXPECT_EQ(c.object->activeInHierarchy(), c.shown);
    }
}

TEST(DrivingScene, TheAuthoredButtonsDoWhatTheirNamesSay) {
    struct Case {
        const char* button;  // a path from the scene root
        std::function<bool(DrivingGame&)> done;
    };
    // Each check looks at what the press changed, not at the binding itself: the pause case needs
    // both the flag and the panel, and SetaD passes once its button stops being interactable.
    const Case cases[] = {
        {"HUD/CanvasMain/Main/Pausar", [](DrivingGame& g) { return g.hud().Pausado && g.shown("HUD/CanvasMain/Pause"); }},
        {"HUD/CanvasMain/Main/TrocarCam", [](DrivingGame& g) { return g.hud().camInterna && g.shown("CamInterna"); }},
        {"HUD/CanvasMain/Main/SairVeiculo",
         [](DrivingGame& g) { return game::CanvasConfig::ForaCaminhao && g.shown("HUD/CanvasJogador"); }},
        {"HUD/CanvasMain/Main/SetaD", [](DrivingGame& g) { return !g.hud().SetaD->interactable(); }},
        {"HUD/CanvasMain/Main/ChamarReboque",
         [](DrivingGame& g) { return game::ShowInfo::instance->Dinheiro->text == "Reboque acionado"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh game for each button, since a press leaves the scene changed, such as paused or
        // out of the truck, which could hide the next button.
        DrivingGame game;
        // Worked out once, before the press, so that the finger lifts where it went down even if
        // the press's frame alters the layout.
        const engine::Vec2 at = game.centre(game.object(c.button));
        game.press(at);
        game.lift(at);
        EXPECT_TRUE(c.done(game));
    }
}

TEST(DrivingScene, TheOrbitRigFollowsTheTruckAndTheTruckSwitchesBetweenItAndTheCab) {
    DrivingGame game;
    engine::GameObject& rigObject = game.object("CamRig");
    const game::CamConfig& rig = *rigObject.getComponent<game::CamConfig>();
    // Fatal, as child(0) needs a child. The rig object is the pivot and the camera hangs beneath
    // it.
    ASSERT_GT(rigObject.transform().childCount(), 0);
    engine::GameObject& exterior = rigObject.transform().child(0).gameObject();
    EXPECT_EQ(exterior.name(), "CameraExterna");
    EXPECT_NE(exterior.getComponent<engine::Camera>(), nullptr);
    ASSERT_NE(exterior.getComponent<game::CameraFar>(), nullptr);
    EXPECT_FLOAT_EQ(exterior.getComponent<engine::Camera>()->farClipPlane(), 200.f) << "view distance 5 of 10";
    // Farther than a car's rig: the longest truck and its trailer are in view.
    EXPECT_FLOAT_EQ(rig.distance, 15.f);
    EXPECT_FLOAT_EQ(rig.minDistance, 9.f);
    EXPECT_FLOAT_EQ(rig.maxDistance, 30.f);
    EXPECT_FLOAT_EQ(rig.Altura, 16.f);

    game::CaminhaoMove& truck = game.truck();
    // Compared by address: the rig must hold the very truck the game manager holds, not another of
    // the same kind.
    EXPECT_EQ(rig.car.get(), &truck.gameObject());
    EXPECT_EQ(rig.corpoRigido.get(), truck.getComponent<engine::Rigidbody>());
    const game::TrocaCam& views = *truck.getComponent<game::TrocaCam>();
    // The first view is the whole rig, not the camera inside it, so the activity check below is on
    // the rig object.
    EXPECT_EQ(views.Camera1.get(), &rigObject);
    ASSERT_TRUE(views.Camera2);
    EXPECT_NE(views.Camera2->getComponent<game::CamInterna>(), nullptr);
    EXPECT_NE(views.Camera2->getComponent<engine::Camera>(), nullptr);
    EXPECT_TRUE(rigObject.activeInHierarchy());
    EXPECT_FALSE(views.Camera2->activeInHierarchy());

    // Half a second at 60 frames a second, for the rig to settle before it is compared with the
    // truck.
    game.frames(30);
    // Column 3 of a glm transform is its translation. The drawn matrix is used because the rig has
    // to match where the truck appears on the screen.
    const engine::Vec3 drawn(game.world.drawnMatrix(truck.transform())[3]);
    EXPECT_NEAR(glm::distance(rigObject.transform().position(), drawn), 0.f, 1e-3f) << "the pivot on the truck";
}

}  // namespace
