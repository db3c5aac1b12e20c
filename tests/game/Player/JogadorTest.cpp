#include <gtest/gtest.h>

#include "engine/math/Scalar.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/Player/Jogador.h"
#include "game/Player/UIDrag.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;

// A walker with a rigid body falling from 20 m, its stick at (300, 300), a drag area
// beside it; its camera the first child.
struct Walker : boleia::testing::UiFixture, ::testing::Test {
    engine::GameObject& body = world.createObject("Jogador");
    engine::GameObject& camera = world.createObject("Camera", &body.transform());
    engine::Joystick& stick = widget<engine::Joystick>("Joy", {300.f, 300.f}, {200.f, 200.f});
    game::Jogador* walker = nullptr;

    Walker() {
        body.transform().setPosition({0.f, 20.f, 0.f});
        body.addComponent<engine::CapsuleCollider>();
        body.addComponent<engine::Rigidbody>();
        walker = &body.addComponent<game::Jogador>();
        walker->joyMov = &stick;
        walker->moveSpeed = 3.f;
        walker->camSensitivity = 10.f;
        widget<game::UIDrag>("Olhar", {1200.f, 500.f}, {600.f, 600.f}).player = walker;
        frame();
    }
    engine::Vec3 velocity() { return body.getComponent<engine::Rigidbody>()->velocity(); }
    float pitch() const { return engine::deltaAngle(0.f, camera.transform().localEulerAngles().x); }
};

TEST_F(Walker, TheStickSetsTheWalkAndLettingGoStopsItInTheSameFrameWhileHeFallsOn) {
    press({300.f, 400.f});  // full forward
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_NEAR(velocity().z, 3.f, 1e-3f);
    const float falling = velocity().y;
    EXPECT_LT(falling, -1.f);
    lift({300.f, 400.f});
    EXPECT_NEAR(velocity().x, 0.f, 1e-3f);
    EXPECT_NEAR(velocity().z, 0.f, 1e-3f);
    EXPECT_FALSE(walker->tempBlock);
    frame();
    EXPECT_LT(velocity().y, falling) << "gravity still has him";
}

TEST_F(Walker, DraggingUpPastEightyDegreesHoldsThePitchUntilDraggedBackBelowIt) {
    // Each frame's drag turns dy x 10 x 1/60 degrees: 60 px a frame is 10 degrees.
    press({1200.f, 500.f});
    float y = 500.f;
    for (int i = 0; i < 10; ++i) move({1200.f, y -= 60.f});  // 100 degrees of pitch input, downwards drags look up
    EXPECT_NEAR(walker->inputRot.y, 100.f, 1e-2f);
    EXPECT_NEAR(pitch(), 80.f, 1e-2f);
    move({1200.f, y += 60.f});  // back to 90: still held at 80
    EXPECT_NEAR(pitch(), 80.f, 1e-2f);
    move({1200.f, y += 60.f});
    move({1200.f, y += 60.f});  // 70
    EXPECT_NEAR(pitch(), 70.f, 1e-2f);
    lift({1200.f, y});
    walker->ResetRot(0.f, 0.f);
    frame();
    EXPECT_NEAR(pitch(), 0.f, 1e-3f);
}

}  // namespace
