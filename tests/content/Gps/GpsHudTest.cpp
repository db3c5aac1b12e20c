/*
 * Drives the whole game to check the GPS on screen: which cameras draw the map layers, how the
 * map's drawing is stacked in height, how the full map opens and closes, and how a route is drawn.
 * Each test builds its own DrivingGame, so nothing carries over between them. Input goes in
 * through tap and key, and the results are read back from the world's objects by name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Data/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Cameras/Retrovisor.h"
#include "game/GPS/GPS.h"
#include "game/GPS/Minimapa.h"
#include "game/GPS/RouteDrawer.h"
#include "tests/content/Scenes/DrivingGame.h"

namespace {

using boleia::testing::DrivingGame;

void tap(DrivingGame& game, engine::Vec2 at) {
    game.press(at);
    game.lift(at);
}

// One frame sees the key down and a second sees it up, so pressing the same key again counts as a
// new press. Without the second frame, two calls in a row would look like one long hold.
void key(DrivingGame& game, const char* name) {
    game.input.setKey(name, true);
    game.frame();
    game.input.setKey(name, false);
    game.frame();
}

TEST(GpsHud, OnlyTheMapCamerasDrawTheMapAndTheyDrawNothingElse) {
    DrivingGame game;
    int mapCameras = 0, worldCameras = 0;
    for (const engine::Camera* camera : game.world.findObjectsOfType<engine::Camera>(true)) {
        const std::string& name = camera->gameObject().name();
        SCOPED_TRACE(name);
        if (name == "CameraMinimapa" || name == "CameraMapa") {
            // Equality rather than a bit test: a map camera must draw all the map layers and no
            // other.
            EXPECT_EQ(camera->cullingMask(), content::layer::kMapas);
            ++mapCameras;
        } else if (camera->enabled()) {  // the mirror's sets its layers when it starts drawing
            EXPECT_EQ(camera->cullingMask() & content::layer::kMapas, 0u);
            ++worldCameras;
        }
    }
    // The mirror is checked through the layers it keeps for later, since its camera does not carry
    // them yet.
    EXPECT_EQ(game.world.findObjectOfType<game::Retrovisor>(true)->camadas & content::layer::kMapas, 0u);
    EXPECT_EQ(mapCameras, 2);
    EXPECT_GE(worldCameras, 3);  // outside, in the cab, on foot
    EXPECT_EQ(game.world.find("LineRenderer", true)->layer(), content::layer::kRota);
}

// Seen from overhead, the route line (through the road points) lies over every road of
// the map's drawing and under every icon, wherever two roads cross.
TEST(GpsHud, TheMapsRoadsLieUnderTheRouteLineAndItsIconsOverIt) {
    DrivingGame game;
    const game::GPS& gps = *game.world.findObjectOfType<game::GPS>();
    // Started at the wrong extremes so the first point replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (const game::Point& p : gps.points) {
        lowest = std::min(lowest, p.position.y);
        highest = std::max(highest, p.position.y);
    }
    int roads = 0, icons = 0;
    for (engine::Transform* part : game.object("Mapa").transform().children()) {
        const engine::MeshRenderer* drawn = part->gameObject().getComponent<engine::MeshRenderer>();
        if (drawn) {  // a region's roads, highways or rims
            EXPECT_EQ(part->gameObject().layer(), content::layer::kMapa);
            // Vertices are taken to world space, then held 5 m under the lowest road point of the
            // whole map, not under the point nearby. With the icons 5 m over the highest, the
            // order holds even where a high road crosses a low one. If the points run from 0 to
            // 60, roads stay below -5 and icons above 65.
            for (const engine::Vec3& v : drawn->mesh()->vertices()) EXPECT_LT(part->transformPoint(v).y, lowest - 5.f);
            ++roads;
            continue;
        }
        const engine::Transform& picture = part->child(0);  // an icon's picture
        EXPECT_GT(picture.position().y, highest + 5.f) << part->gameObject().name();
        ++icons;
    }
    // The loop above would pass on an empty map; these lower bounds make sure there was something
    // to check.
    EXPECT_GE(roads, 15);
    EXPECT_GE(icons, 10);
}

TEST(GpsHud, TheMinimapOpensTheFullMapWhichCoversTheControlsUntilItIsClosed) {
    DrivingGame game;
    engine::GameObject& full = game.object("MapaCompleto");
    ASSERT_TRUE(game.shown("Minimapa"));
    ASSERT_FALSE(full.activeSelf());
    tap(game, game.centre(game.object("Minimapa")));
    ASSERT_TRUE(full.activeSelf());
    // The brake underneath does not take the finger.
    game.press(game.centre(game.object("Freio")));
    EXPECT_FALSE(game.truck().Freiando());
    game.lift(game.centre(game.object("Freio")));
    tap(game, game.centre(game.object("Fechar")));
    EXPECT_FALSE(full.activeSelf());
    // The key toggles: the first press opens the map that the close button has just shut, the
    // second closes it.
    key(game, "M");
    EXPECT_TRUE(full.activeSelf());
    key(game, "M");
    EXPECT_FALSE(full.activeSelf());
}

TEST(GpsHud, ARouteToADepotInAnotherRegionIsDrawnFromTheTruck) {
    DrivingGame game;
    game::GPS& gps = *game.world.findObjectOfType<game::GPS>();
    gps.LigarGPS(game.truck().gameObject(), game.object("IconeTransportadora10"));
    // The route and its line are made as frames run, so let a couple pass before reading them.
    game.frames(2);
    ASSERT_TRUE(gps.gpsAtivado);
    EXPECT_GT(gps.rota.size(), 20u);
    EXPECT_GT(gps.distanciaRestante(), 1000.f);
    const engine::Vec3 truck = game.truck().transform().position();
    EXPECT_LT(glm::distance(game.object("IconeJogador").transform().position(), truck), 0.01f);
    const engine::LineRenderer& line = *gps.getComponent<game::RouteDrawer>()->line;
    EXPECT_TRUE(line.enabled());
    // The line has one point more than the route: it starts at the truck and then goes through the
    // route's points, so 30 route points give 31 line positions. The size is asserted because
    // front() below needs a line that is not empty.
    ASSERT_EQ(line.positionCount(), gps.rota.size() + 1);
    EXPECT_LT(glm::distance(line.positions().front(), truck), 0.01f);
    EXPECT_FALSE(game.shown("SemRota"));
}

}  // namespace
