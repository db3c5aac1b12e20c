#pragma once
// A small driving scene built in code: a truck body that coasts with no gravity, the
// player's fingers on a 1920x1080 screen, and an interface canvas with one button.
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TempDataFolder.h"

namespace boleia::testing {

struct CameraScene {
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr int kTruckLayer = 8;
    static constexpr int kWallLayer = 0;
    static constexpr engine::Vec2 kButtonCentre{200.f, 200.f};  // a 200x100 HUD button
    static constexpr engine::Vec2 kOpenScreen{1200.f, 600.f};   // no interface here

    TempDataFolder data;  // an empty settings store
    engine::World world;
    engine::Input& input = world.module<engine::Input>();
    engine::UiSystem& ui = world.module<engine::UiSystem>();
    engine::PhysicsWorld& physics = makePhysics();
    engine::GameObject& truck = makeTruck();
    engine::Rigidbody& body = *truck.getComponent<engine::Rigidbody>();
    engine::GameObject& canvas = makeCanvas();

    engine::PhysicsWorld& makePhysics() {
        auto& p = world.module<engine::PhysicsWorld>();
        p.setGravity(engine::Vec3(0.f));
        return p;
    }

    engine::GameObject& makeTruck() {
        auto& object = world.createObject("Caminhao");
        object.setTag("Player");
        object.setLayer(kTruckLayer);
        object.addComponent<engine::BoxCollider>().setSize({2.f, 2.f, 4.f});
        object.addComponent<engine::Rigidbody>().setMass(8000.f);
        return object;
    }

    engine::GameObject& makeCanvas() {
        input.setScreenSize(engine::Canvas::kReferenceSize);  // a screen pixel per layout pixel
        auto& object = world.createObject("Canvas");
        object.addComponent<engine::Canvas>();
        auto& button = world.createObject("BotaoCam", &object.transform());
        button.addComponent<engine::RectTransform>().pin(engine::Vec2(0.f), kButtonCentre, {200.f, 100.f});
        button.addComponent<engine::UiImage>();
        return object;
    }

    // The truck heading `yaw` degrees, coasting at `forwardSpeed` m/s along its heading.
    void drive(float yaw, float forwardSpeed) {
        truck.transform().setRotation(engine::euler(0.f, yaw, 0.f));
        body.setVelocity(truck.transform().forward() * forwardSpeed);
    }

    // A static slab on `layer`, its face toward the truck `gap` metres behind it.
    engine::GameObject& wallBehind(float gap, int layer = kWallLayer) {
        auto& wall = world.createObject("Muro");
        wall.setLayer(layer);
        wall.transform().setPosition({0.f, 0.f, -gap - 0.1f});
        wall.addComponent<engine::BoxCollider>().setSize({20.f, 20.f, 0.2f});
        return wall;
    }

    void frame() { world.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    void press(engine::Vec2 at, int finger = 0) { input.press(finger, at), frame(); }
    void move(engine::Vec2 to, int finger = 0) { input.move(finger, to), frame(); }
    void lift(engine::Vec2 at, int finger = 0) { input.lift(finger, at), frame(); }
};

}  // namespace boleia::testing
