/*
 * Drives the full map's camera with simulated fingers and wheel and checks where it ends up.
 * MapScene puts a camera and the map component on one object, gesture turns finger lists into
 * press, move and lift frames, and where() folds position and zoom into one vector. One test
 * covers opening the map, the other runs a table of pans and zooms, each on a fresh scene.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/GPS/GPSBig.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::GPSBig;

// Members are initialised in declaration order, so world must stay first and object must come
// before the components added to it.
struct MapScene {
    engine::World world;
    engine::Input& input = world.module<engine::Input>();
    engine::GameObject& player = world.createObject("IconeJogador");
    engine::GameObject& object = world.createObject("CameraMapa");
    engine::Camera& camera = object.addComponent<engine::Camera>();
    GPSBig& map = object.addComponent<GPSBig>();

    MapScene() {
        camera.setOrthographic(true);
        map.playerPivot = &player;
        map.min = {-100.f, -50.f};
        map.max = {100.f, 50.f};
        map.minZoom = 100;
        map.maxZoom = 600;
        map.ZoomPadrao = 300;
        // The component was added to an active object before its limits and player were set.
        // Switching the object off and on makes the map open again with the finished settings.
        object.setActive(false);
        player.transform().setPosition({20.f, 3.f, -10.f});
        object.setActive(true);
        frame();
    }
    void frame() { world.frame(1.f / 60.f); }
    // Fingers down at `from`, one frame, then all moved by their `by`, one frame.
    void gesture(const std::vector<Vec2>& from, const std::vector<Vec2>& by) {
        // The index serves as the finger's id, so by needs an entry for each one in from. The
        // frame after the press gives the map a start to measure the move against.
        for (std::size_t i = 0; i < from.size(); ++i) input.press(static_cast<int>(i), from[i]);
        frame();
        for (std::size_t i = 0; i < from.size(); ++i) input.move(static_cast<int>(i), from[i] + by[i]);
        frame();
        for (std::size_t i = 0; i < from.size(); ++i) input.lift(static_cast<int>(i), from[i] + by[i]);
        frame();
    }
    Vec3 where() const { return {object.transform().position().x, camera.orthographicSize(), object.transform().position().z}; }
};

TEST(GPSBig, OpensCentredOnThePlayerAtTheDefaultZoom) {
    MapScene s;
    EXPECT_EQ(s.object.transform().position(), Vec3(20.f, 300.f, -10.f));
    EXPECT_EQ(s.where(), Vec3(20.f, 300.f, -10.f));
    // The pan takes the map off the player, so the last check passes only if reopening centres it
    // again. No frame runs before that check: activation itself has to do it.
    s.gesture({{500, 500}}, {{10, 0}});
    s.object.setActive(false);
    s.player.transform().setPosition({-40.f, 0.f, 30.f});
    s.object.setActive(true);
    EXPECT_EQ(s.where(), Vec3(-40.f, 300.f, 30.f));
}

TEST(GPSBig, OneFingerPansTwoZoomAndTheLimitsHold) {
    struct Case {
        const char* what;
        std::vector<Vec2> from, by;  // one entry per finger, pixels
        float wheel;                 // notches, instead of fingers
        Vec3 expected;               // map x, orthographic size, map z
    };
    // At size 300 one pixel pans two units: (10, 5) takes (20, -10) to (0, -20). Zoom changes by
    // one unit per pixel of finger distance, so going from 200 to 300 px takes 300 to 200. A notch
    // is worth 40: two give 220, and -20 would give 1100 but is held at 600.
    const Case cases[] = {
        {"drag right and up: the map follows the finger", {{500, 500}}, {{10, 5}}, 0.f, {0.f, 300.f, -20.f}},
        {"drag past the limits stops at them", {{500, 500}}, {{-300, 200}}, 0.f, {100.f, 300.f, -50.f}},
        {"a finger held still", {{500, 500}}, {{0, 0}}, 0.f, {20.f, 300.f, -10.f}},
        {"spread 100 px", {{400, 500}, {600, 500}}, {{-50, 0}, {50, 0}}, 0.f, {20.f, 200.f, -10.f}},
        {"pinch 100 px", {{400, 500}, {600, 500}}, {{50, 0}, {-50, 0}}, 0.f, {20.f, 400.f, -10.f}},
        {"spread past the nearest zoom", {{400, 500}, {600, 500}}, {{-300, 0}, {300, 0}}, 0.f, {20.f, 100.f, -10.f}},
        {"pinch past the farthest zoom", {{100, 500}, {1800, 500}}, {{800, 0}, {-800, 0}}, 0.f, {20.f, 600.f, -10.f}},
        {"three fingers change nothing", {{400, 500}, {600, 500}, {800, 500}}, {{-90, 40}, {90, 0}, {30, 30}}, 0.f,
         {20.f, 300.f, -10.f}},
        {"wheel away: zoom in", {}, {}, 2.f, {20.f, 220.f, -10.f}},
        {"wheel toward: zoom out, to the limit", {}, {}, -20.f, {20.f, 600.f, -10.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapScene s;
        if (c.wheel != 0.f) {
            s.input.scroll(c.wheel);
            s.frame();
        } else {
            s.gesture(c.from, c.by);
        }
        EXPECT_EQ(s.where(), c.expected);
        // newPos has the same layout as where(), with the size in y, and must respect the limits
        // too.
        EXPECT_EQ(s.map.newPos, Vec3(c.expected));
    }
}

}  // namespace
