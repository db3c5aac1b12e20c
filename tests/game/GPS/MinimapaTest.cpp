#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/GPS/BillBoardIcones.h"
#include "game/GPS/Minimapa.h"

namespace {

using engine::Vec3;

struct MinimapScene {
    engine::World world;
    engine::Input& input = world.module<engine::Input>();
    engine::GameObject& icon = world.createObject("IconeJogador");
    engine::GameObject& miniCamera = world.createObject("CameraMinimapa");
    engine::GameObject& bigMap = world.createObject("MapaCompleto");
    engine::GameObject& bigCamera = world.createObject("CameraMapa", &bigMap.transform());
    engine::GameObject& depot = world.createObject("IconeDeposito");
    engine::GameObject& hud = world.createObject("Minimapa");
    game::Minimapa& minimap = hud.addComponent<game::Minimapa>();
    game::BillBoardIcones& billboards = hud.addComponent<game::BillBoardIcones>();  // after the camera moves

    MinimapScene() {
        minimap.playerIcone = &icon;
        minimap.cameraMinimapa = &miniCamera;
        minimap.mapaCompleto = &bigMap;
        minimap.cameraMapa = &bigCamera;
        minimap.icones = &billboards;
        billboards.icones = {&depot};
        billboards.cameraMinimapa = &miniCamera;
        bigMap.setActive(false);
        bigCamera.transform().setRotation(engine::lookRotation(-engine::axis::up, engine::axis::forward));
        depot.transform().setPosition({300.f, 0.f, -200.f});
    }
    void frame() { world.frame(1.f / 60.f); }
    void tapKey(const char* key) {
        input.setKey(key, true);
        frame();
        input.setKey(key, false);
        frame();
    }
};

void expectDirection(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Minimapa, ItsCameraLooksDownOnThePlayerWithTheHeadingUpThePicture) {
    MinimapScene s;
    for (float yaw : {0.f, 90.f, 215.f}) {
        SCOPED_TRACE(yaw);
        s.icon.transform().setPositionAndRotation({40.f, 2.f, -70.f}, engine::euler(0.f, yaw, 0.f));
        s.frame();
        const engine::Transform& camera = s.miniCamera.transform();
        expectDirection(camera.position(), {40.f, 2.f + game::Minimapa::kAltura, -70.f});
        expectDirection(camera.forward(), -engine::axis::up);
        expectDirection(camera.up(), s.icon.transform().forward());
        // The depot's icon faces the camera, upright in its picture, however far away.
        expectDirection(s.depot.transform().forward(), engine::axis::up);
        expectDirection(s.depot.transform().up(), camera.up());
    }
}

TEST(Minimapa, TheKeyMOpensAndClosesTheFullMapAndTheIconsTurnToTheCameraShown) {
    MinimapScene s;
    s.icon.transform().setRotation(engine::euler(0.f, 90.f, 0.f));
    s.tapKey("M");
    EXPECT_TRUE(s.bigMap.activeSelf());
    expectDirection(s.depot.transform().up(), engine::axis::forward);  // the full map's north
    s.tapKey("M");
    EXPECT_FALSE(s.bigMap.activeSelf());
    expectDirection(s.depot.transform().up(), engine::axis::right);  // the truck's heading
    s.minimap.AbrirMapa();
    EXPECT_TRUE(s.minimap.mapaAberto());
    s.minimap.FecharMapa();
    EXPECT_FALSE(s.minimap.mapaAberto());
}

TEST(Minimapa, IconsAndTheMarkerGrowWithAWideViewAndNeverShrink) {
    MinimapScene s;
    engine::GameObject& arrow = s.world.createObject("Seta", &s.icon.transform());
    s.billboards.marcadores = {&arrow};
    s.billboards.tamanhoReferencia = 200.f;
    auto& view = s.bigCamera.addComponent<engine::Camera>();
    view.setOrthographic(true);
    s.minimap.AbrirMapa();
    for (auto [size, grow] : {std::pair{800.f, 4.f}, {300.f, 1.5f}, {100.f, 1.f}}) {
        SCOPED_TRACE(size);
        view.setOrthographicSize(size);
        s.frame();
        EXPECT_FLOAT_EQ(s.depot.transform().localScale().x, grow);
        EXPECT_FLOAT_EQ(arrow.transform().localScale().x, grow);
    }
}

}  // namespace
