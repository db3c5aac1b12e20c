/*
 * Checks the far clip distance that the far camera sets from the stored view distance and its own
 * modifier. Each test builds a bare world, optionally installs a manager holding the setting, adds
 * the camera and runs one frame. The manager has to be in place before that frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/Cameras/CameraFar.h"
#include "game/Manager/GameManager.h"

namespace {

using game::CameraFar;
using game::GameManager;

// The driving scene's manager holding the store as loaded, without the truck it would
// create when it wakes.
GameManager& managerWithStore(engine::World& world, std::optional<int> camDistance) {
    auto& object = world.createObject("GameManager");
    // Has to come before addComponent: on an active object the manager would wake.
    object.setActive(false);
    auto& manager = object.addComponent<GameManager>();
    if (camDistance) manager.gameData.SetKey("camDistance", *camDistance);
    // Set by hand, as the manager stays asleep here.
    GameManager::instance = &manager;
    return manager;
}

engine::Camera& farCamera(engine::World& world, float modifier) {
    auto& object = world.createObject("CameraFar");
    auto& camera = object.addComponent<engine::Camera>();
    object.addComponent<CameraFar>().modifier = modifier;
    return camera;
}

TEST(CameraFar, FarClipFollowsTheViewDistanceSetting) {
    struct Case {
        std::optional<int> camDistance;
        float modifier;
        float farClip;  // metres
    };
    // The far clip is setting x 40 m x modifier: 3 x 40 x 2 = 240, and 10 x 40 x 0.25 = 100.
    const Case cases[] = {
        {std::nullopt, 1.f, 200.f},  // the default setting, 5
        {1, 1.f, 40.f},
        {5, 1.f, 200.f},
        {7, 1.f, 280.f},
        {10, 1.f, 400.f},
        {10, 0.25f, 100.f},
        {3, 2.f, 240.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farClip);
        engine::World world;
        managerWithStore(world, c.camDistance);
        engine::Camera& camera = farCamera(world, c.modifier);
        world.frame(1.f / 60.f);
        EXPECT_FLOAT_EQ(camera.farClipPlane(), c.farClip);
    }
}

TEST(CameraFar, WithoutTheDrivingSceneManagerTheCameraKeepsItsFarClipAndSaysWhy) {
    engine::World world;
    engine::LogCapture log;
    engine::Camera& camera = farCamera(world, 1.f);
    // Differs from the 200 m of the default setting, so falling back to that default would fail
    // the test too.
    camera.setFarClipPlane(700.f);
    world.frame(1.f / 60.f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 700.f);
    EXPECT_TRUE(log.contains("far camera CameraFar"));
}

}  // namespace
