/*
 * Moves the player's icon, steps frames and reads back what the minimap did to its camera and
 * icons. MinimapScene wires the minimap, the full map and the icon turner together; DrawnMinimap
 * adds a real camera with a render texture so that redraws can be observed. The first three tests
 * cover the camera's pose, the M key and the icons' size, the last two when the picture is
 * redrawn. Those two depend on time, so they count frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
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
    // As a child of bigMap, this camera goes inactive with the full map.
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
        // Looks straight down with +z at the top of the picture. That fixed up direction tells it
        // apart from the minimap's camera, which turns with the player.
        bigCamera.transform().setRotation(engine::lookRotation(-engine::axis::up, engine::axis::forward));
        depot.transform().setPosition({300.f, 0.f, -200.f});
    }
    void frame() { world.frame(1.f / 60.f); }
    // The key is down for one frame and up for the next, so a second tap counts as a new press and
    // not as a held key.
    void tapKey(const char* key) {
        input.setKey(key, true);
        frame();
        input.setKey(key, false);
        frame();
    }
};

// Serves for positions as well as directions: the vectors must lie within 0.001 of each other,
// which absorbs rounding in the rotations.
void expectDirection(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Minimapa, ItsCameraLooksDownOnThePlayerWithTheHeadingUpThePicture) {
    MinimapScene s;
    // The scene is kept from one yaw to the next, so camera and icon have to follow a change of
    // heading, not just take up the first one.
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
    // With the truck heading along +x, the minimap's up is +x and the full map's is +z, so the
    // icon's up shows which camera it follows.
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
    // The scale is the view's size over the reference of 200, but at least 1: 800 gives 4, 300
    // gives 1.5, and 100 would give 0.5 but stays at 1.
    for (auto [size, grow] : {std::pair{800.f, 4.f}, {300.f, 1.5f}, {100.f, 1.f}}) {
        SCOPED_TRACE(size);
        view.setOrthographicSize(size);
        s.frame();
        EXPECT_FLOAT_EQ(s.depot.transform().localScale().x, grow);
        EXPECT_FLOAT_EQ(arrow.transform().localScale().x, grow);
    }
}

// A minimap as the HUD builds it: 170 m half height on 400 texels, so half a texel is
// 0.425 m and its corners, 240 m out, shift that far when the heading turns 0.101 degrees.
struct DrawnMinimap : MinimapScene {
    engine::Camera& camera = miniCamera.addComponent<engine::Camera>();
    // No frame is run here, so the first call of drawn() is also the minimap's first frame.
    DrawnMinimap() {
        camera.setOrthographic(true);
        camera.setOrthographicSize(170.f);
        camera.setTargetTexture(std::make_shared<engine::RenderTexture>(400, 400));
        icon.transform().setPosition({40.f, 2.f, -70.f});
    }
    // Each call steps one frame, so calling it twice advances time twice. The camera's enabled
    // flag is the answer: the minimap leaves it on for a frame whose picture is to be drawn.
    bool drawn() {
        frame();
        return camera.enabled();
    }
    // Turns from the current heading, so repeated calls add up.
    void turn(float degrees) {
        icon.transform().setRotation(icon.transform().rotation() * engine::euler(0.f, degrees, 0.f));
    }
};

TEST(Minimapa, ItsPictureIsRedrawnOnceTheTruckTurnsOrMovesHalfATexelAtMostThirtyTimesASecond) {
    struct Case {
        float degrees, metres;
        bool drawn;
    };
    // At the corners 0.09 degrees shifts the picture by 0.38 m and 0.112 degrees by 0.47 m, either
    // side of the 0.425 m limit, as are the moves of 0.40 and 0.45 m.
    for (const Case c : {Case{0.09f, 0.f, false}, {0.112f, 0.f, true}, {-0.112f, 0.f, true}, {0.f, 0.40f, false},
                         {0.f, 0.45f, true}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, " << c.metres << " m");
        DrawnMinimap s;
        EXPECT_TRUE(s.drawn());  // the first frame
        // This frame also uses up the rate limit. The changed frame comes 2/60 s after the first
        // drawing, so a false there means the change was too small, not too soon.
        EXPECT_FALSE(s.drawn());
        s.turn(c.degrees);
        s.icon.transform().setPosition(s.icon.transform().position() + Vec3(c.metres, 0.f, 0.f));
        EXPECT_EQ(s.drawn(), c.drawn);
    }

    DrawnMinimap s;
    EXPECT_TRUE(s.drawn());
    // Even a turn far over the threshold waits until 1/30 s has passed since the last drawing, and
    // is then drawn without any further turn.
    s.turn(20.f);
    EXPECT_FALSE(s.drawn());  // drawn 1/60 s ago
    EXPECT_TRUE(s.drawn());
    s.turn(20.f);
    EXPECT_FALSE(s.drawn());
    EXPECT_TRUE(s.drawn());
}

TEST(Minimapa, AStillPictureIsRedrawnEveryHalfSecondAndNotUnderTheFullMap) {
    DrawnMinimap s;
    EXPECT_TRUE(s.drawn());
    int redraws = 0;
    // Each call adds 0 or 1. With the truck still, the one redraw has to fall in frames 28 to 33,
    // around the 30 that make half a second.
    for (int i = 0; i < 27; ++i) redraws += s.drawn();  // 0.45 s
    EXPECT_EQ(redraws, 0);
    for (int i = 0; i < 6; ++i) redraws += s.drawn();  // to 0.55 s
    EXPECT_EQ(redraws, 1);

    s.minimap.AbrirMapa();
    // Turning for 40 frames, 0.67 s, would call for redraws by movement and by time alike, so an
    // unchanged count shows that the open map holds back both.
    for (int i = 0; i < 40; ++i) {
        s.turn(5.f);
        redraws += s.drawn();
    }
    EXPECT_EQ(redraws, 1);
    s.minimap.FecharMapa();
    EXPECT_TRUE(s.drawn());  // at once, as the truck now heads
    // Closed again with the truck still, it shows anything set on the full map at once.
    s.minimap.AbrirMapa();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(s.drawn());
    s.minimap.FecharMapa();
    // Seven frames, about 0.12 s, have passed since the last drawing and the truck has not moved,
    // so neither time nor movement explains this redraw; closing the map does.
    EXPECT_TRUE(s.drawn());
}

}  // namespace
