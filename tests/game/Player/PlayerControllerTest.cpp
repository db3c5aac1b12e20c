#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/Player/PlayerController.h"
#include "game/UI/Inputs/CharacterInputs.h"

namespace {

using engine::Vec2;

// The driver on foot, standing in the air (no ground is needed to look around).
struct OnFoot {
    engine::World world;
    game::CharacterInputs* inputs = nullptr;
    game::PlayerController* walker = nullptr;
    engine::GameObject* camera = nullptr;

    OnFoot() {
        engine::GameObject& body = world.createObject("Controle");
        body.addComponent<engine::CharacterController>();
        inputs = &body.addComponent<game::CharacterInputs>();
        walker = &body.addComponent<game::PlayerController>();
        camera = &world.createObject("CameraJogador");
        walker->cameraObject = camera;
        frame();
    }
    void frame() { world.frame(1.f / 60.f); }
    // The orbit as the drags left it, then a frame.
    void orbit(Vec2 to) {
        inputs->orbit = to;
        frame();
    }
    float pitch() const { return engine::deltaAngle(0.f, camera->transform().eulerAngles().x); }
    float yaw() const { return engine::deltaAngle(0.f, camera->transform().eulerAngles().y); }
};

TEST(PlayerController, AnOrbitWithinATenthOfZeroLeavesTheCameraWhereItWas) {
    OnFoot scene;
    scene.orbit({30.f, 10.f});
    EXPECT_NEAR(scene.yaw(), 30.f, 1e-3f);
    EXPECT_NEAR(scene.pitch(), 25.f, 1e-3f) << "the pitch plus the 15-degree override";
    for (const Vec2 small : {Vec2(0.05f, 0.05f), Vec2(0.f, 0.f), Vec2(-0.099f, 0.f), Vec2(0.07f, -0.07f)}) {
        scene.orbit(small);
        EXPECT_NEAR(scene.yaw(), 30.f, 1e-3f) << small.x << ", " << small.y;
        EXPECT_NEAR(scene.pitch(), 25.f, 1e-3f);
    }
    scene.orbit({0.1f, 0.f});  // just past the dead zone: the camera follows
    EXPECT_NEAR(scene.yaw(), 0.1f, 1e-3f);
    EXPECT_NEAR(scene.pitch(), 15.f, 1e-3f);
}

TEST(PlayerController, ALockedCameraIgnoresTheOrbit) {
    OnFoot scene;
    scene.walker->lockCameraPosition = true;
    scene.orbit({40.f, 20.f});
    EXPECT_NEAR(scene.yaw(), 0.f, 1e-3f);
    EXPECT_NEAR(scene.pitch(), 15.f, 1e-3f);
}

TEST(PlayerController, YawAndPitchWrapOnceByAFullTurnBeyondPlusMinus360ThenThePitchIsClamped) {
    struct Case {
        Vec2 orbit;
        float yaw, pitch;  // the controller's target angles, before the override
    };
    const Case cases[] = {
        {{370.f, 10.f}, 10.f, 10.f},
        {{-370.f, -10.f}, -10.f, -10.f},
        {{360.f, 0.f}, 360.f, 0.f},       // at the limit: not wrapped
        {{730.f, 0.f}, 370.f, 0.f},       // once only
        {{0.f, 370.f}, 0.f, 10.f},        // wrapped into the limits, not clamped at the top
        {{0.f, -375.f}, 0.f, -15.f},
        {{0.f, 200.f}, 0.f, 55.f},        // within a turn: clamped at the top
        {{0.f, -100.f}, 0.f, -45.f},      // and the bottom
        {{0.f, 730.f}, 0.f, 55.f},        // wrapped once to 370, still above the top
    };
    for (const Case& c : cases) {
        OnFoot scene;
        scene.orbit(c.orbit);
        EXPECT_NEAR(scene.walker->cameraYaw(), c.yaw, 1e-3f) << c.orbit.x << ", " << c.orbit.y;
        EXPECT_NEAR(scene.walker->cameraPitch(), c.pitch, 1e-3f) << c.orbit.x << ", " << c.orbit.y;
        EXPECT_NEAR(scene.pitch(), c.pitch + 15.f, 1e-3f) << "the camera shows the pitch plus the override";
    }
}

TEST(PlayerController, TheCameraStaysThisSideOfWhatStandsBehindTheDriver) {
    struct Case {
        engine::LayerMask obstacles;
        float least, most;  // metres from the head to the camera
    };
    // A wall (the truck's side, say) 2.25 m behind the driver, on layer 9.
    for (const Case& c : {Case{0, 4.f, 4.f}, Case{engine::layerBit(9), 1.5f, 2.1f}, Case{engine::layerBit(8), 4.f, 4.f}}) {
        OnFoot scene;
        scene.walker->cameraObstacles = c.obstacles;
        engine::GameObject& wall = scene.world.createObject("Parede");
        wall.addComponent<engine::BoxCollider>().setSize({20.f, 20.f, 0.5f});
        wall.transform().setPosition({0.f, 1.6f, -2.5f});
        wall.setLayer(9);
        scene.frame();
        scene.frame();
        const engine::Vec3 head = scene.walker->transform().position() + engine::Vec3(0.f, 1.6f, 0.f);
        const float distance = glm::length(scene.camera->transform().position() - head);
        EXPECT_GE(distance, c.least - 1e-3f) << c.obstacles;
        EXPECT_LE(distance, c.most + 1e-3f) << c.obstacles;
        if (c.obstacles == engine::layerBit(9)) EXPECT_GT(scene.camera->transform().position().z, -2.25f);
    }
}

}  // namespace
