#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/Cameras/TrocaCam.h"
#include "game/Trucks/CaminhaoMove.h"

namespace {

using game::CaminhaoMove;
using game::TrocaCam;

std::shared_ptr<const engine::AudioClip> loop(std::string name) {
    return engine::AudioClip::fromFloat(std::move(name), 1, 8000, std::vector<float>(800, 0.1f));
}

// A truck with its engine sound, its mirrors and its two views, as the HUD finds it.
// Both views are authored on; the switch turns the cab view off when it starts.
struct SwitchScene : boleia::testing::CameraScene {
    CaminhaoMove& caminhao = truck.addComponent<CaminhaoMove>();
    engine::GameObject& exterior = view("CamRig", nullptr);
    engine::GameObject& cab = view("CamInterna", &truck.transform());
    engine::GameObject& mirrors = world.createObject("Retrovisores", &truck.transform());
    TrocaCam& troca = truck.addComponent<TrocaCam>();

    SwitchScene() {
        caminhao.setEnabled(false);  // the drive model does not run here
        auto& engineSound = world.createObject("SomDoMotor", &truck.transform()).addComponent<engine::AudioSource>();
        caminhao.SomDoMotor = &engineSound;
        caminhao.SomExterno = loop("motor externo");
        caminhao.SomInterno = loop("motor interno");
        caminhao.VolumeExt = 0.7f;
        caminhao.VolumeInt = 1.f;
        mirrors.setActive(false);  // as the drive model leaves them with "showMirror" 0
        caminhao.retrovisores = &mirrors;
        troca.Camera1 = &exterior;
        troca.Camera2 = &cab;
    }
    engine::GameObject& view(const std::string& name, engine::Transform* parent) {
        auto& object = world.createObject(name, parent);
        object.addComponent<engine::Camera>();
        return object;
    }
    std::string heard() const { return caminhao.SomDoMotor->clip() ? caminhao.SomDoMotor->clip()->name() : ""; }
};

TEST(TrocaCam, SwitchesViewsEngineSoundAndMirrorsTogether) {
    enum Call { Trocar, Iniciar, DesativarTodas };
    struct Case {
        std::vector<Call> calls;
        bool exteriorOn, cabOn, mirrorsShown, interior;
        std::string sound;  // "" when no switch has chosen one
        float volume;
    };
    const Case cases[] = {
        {{}, true, false, false, false, "", 1.f},
        {{Trocar}, false, true, true, true, "motor interno", 1.f},
        {{Trocar, Trocar}, true, false, false, false, "motor externo", 0.7f},
        {{Trocar, Trocar, Trocar}, false, true, true, true, "motor interno", 1.f},
        // Leaving the cab: both views off (the HUD hides the mirrors itself).
        {{Trocar, DesativarTodas}, false, false, true, true, "motor interno", 1.f},
        // Entering again: always the exterior view, and the next switch goes to the cab.
        {{Trocar, DesativarTodas, Iniciar}, true, false, true, false, "motor interno", 1.f},
        {{Trocar, DesativarTodas, Iniciar, Trocar}, false, true, true, true, "motor interno", 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.size());
        SwitchScene scene;
        scene.frame();
        for (Call call : c.calls) {
            if (call == Trocar) scene.troca.Trocar();
            if (call == Iniciar) scene.troca.Iniciar();
            if (call == DesativarTodas) scene.troca.DesativarTodas();
            scene.frame();
        }
        EXPECT_EQ(scene.exterior.activeSelf(), c.exteriorOn);
        EXPECT_EQ(scene.cab.activeSelf(), c.cabOn);
        EXPECT_EQ(scene.mirrors.activeSelf(), c.mirrorsShown);
        EXPECT_EQ(scene.troca.interior, c.interior);
        EXPECT_EQ(scene.heard(), c.sound);
        EXPECT_FLOAT_EQ(scene.caminhao.SomDoMotor->volume(), c.volume);
    }
}

}  // namespace
