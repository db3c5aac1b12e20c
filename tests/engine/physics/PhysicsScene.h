#pragma once
// Small scenes for the physics tests, built with the calls content uses.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace physicstest {

inline constexpr float kFrame = 1.f / 60.f;

inline void run(engine::World& world, float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
}

// Runs frames for up to `seconds`, calling `each` after every frame; stops early when it
// returns false.
inline void run(engine::World& world, float seconds, const std::function<bool()>& each) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        world.frame(kFrame);
        if (!each()) return;
    }
}

inline engine::GameObject& staticBox(engine::World& world, const std::string& name, const engine::Vec3& position,
                                     const engine::Vec3& size, const engine::Quat& rotation = engine::kIdentity) {
    engine::GameObject& object = world.createObject(name);
    object.transform().setPositionAndRotation(position, rotation);
    object.addComponent<engine::BoxCollider>().setSize(size);
    return object;
}

// A wide floor whose top is at y = 0.
inline engine::GameObject& ground(engine::World& world) {
    return staticBox(world, "Ground", {0.f, -0.5f, 0.f}, {400.f, 1.f, 400.f});
}

inline engine::Rigidbody& dynamicBox(engine::World& world, const std::string& name, const engine::Vec3& position,
                                     const engine::Vec3& size, float mass = 100.f) {
    engine::Rigidbody* body = nullptr;
    world.construct([&] {
        engine::GameObject& object = world.createObject(name);
        object.transform().setPosition(position);
        object.addComponent<engine::BoxCollider>().setSize(size);
        body = &object.addComponent<engine::Rigidbody>();
        body->setMass(mass);
    });
    return *body;
}

// A two-axle body of 8 t: a chassis box above four wheels, rear-wheel drive.
struct Truck {
    static constexpr float kMass = 8000.f;        // kg
    static constexpr float kSuspension = 0.6f;    // m
    static constexpr float kWheelRadius = 0.5f;   // m
    // Mount height above the ground at rest, m: the radius plus the travel, less the
    // spring's half-travel rest point and its 0.15 m sag under the weight.
    static constexpr float kRestHeight = kWheelRadius + kSuspension * 0.5f - 0.15f;
    static constexpr engine::Vec3 kHitch{0.f, 1.45f, -2.5f};  // local, m: the coupling point, on the chassis

    engine::Rigidbody* body = nullptr;
    std::vector<engine::WheelCollider*> front, rear;

    engine::Transform& transform() const { return body->transform(); }
    std::vector<engine::WheelCollider*> all() const {
        std::vector<engine::WheelCollider*> wheels = front;
        wheels.insert(wheels.end(), rear.begin(), rear.end());
        return wheels;
    }
    void drive(float newtonMetres) const {
        for (auto* w : rear) w->setMotorTorque(newtonMetres);
    }
    void brake(float newtonMetres) const {
        for (auto* w : all()) w->setBrakeTorque(newtonMetres);
    }
    void steer(float degrees) const {
        for (auto* w : front) w->setSteerAngle(degrees);
    }
    // Forward speed, m/s.
    float speed() const { return glm::dot(body->velocity(), transform().forward()); }
};

inline engine::WheelCollider& wheel(engine::World& world, engine::GameObject& parent, const std::string& name,
                                    const engine::Vec3& mount, float load) {
    engine::GameObject& object = world.createObject(name, &parent.transform());
    object.transform().setLocalPosition(mount);
    auto& w = object.addComponent<engine::WheelCollider>();
    w.setRadius(Truck::kWheelRadius);
    w.setMass(60.f);
    w.setSuspensionDistance(Truck::kSuspension);
    w.setSpring(load / 0.15f);  // sags 0.15 m under its share of the weight
    w.setDamper(0.3f * 2.f * std::sqrt(load / 0.15f * load / 9.81f));
    return w;
}

inline Truck truck(engine::World& world, const engine::Vec3& position, const engine::Quat& rotation = engine::kIdentity) {
    Truck t;
    world.construct([&] {
        engine::GameObject& root = world.createObject("Truck");
        root.transform().setPositionAndRotation(position, rotation);
        t.body = &root.addComponent<engine::Rigidbody>();
        t.body->setMass(Truck::kMass);
        auto& chassis = root.addComponent<engine::BoxCollider>();
        chassis.setSize({2.4f, 1.f, 7.f});
        chassis.setCenter({0.f, 0.9f, 0.f});
        const float load = Truck::kMass * 9.81f / 4.f;
        t.front = {&wheel(world, root, "FrontLeft", {-1.1f, 0.f, 2.5f}, load),
                   &wheel(world, root, "FrontRight", {1.1f, 0.f, 2.5f}, load)};
        t.rear = {&wheel(world, root, "RearLeft", {-1.1f, 0.f, -2.5f}, load),
                  &wheel(world, root, "RearRight", {1.1f, 0.f, -2.5f}, load)};
    });
    return t;
}

// A fifth-wheel coupling: no play at the kingpin, the trailer swings freely about the
// vertical and pitches and rolls a little.
inline constexpr engine::JointAxis kJointAxes[] = {engine::JointAxis::X,        engine::JointAxis::Y,
                                                   engine::JointAxis::Z,        engine::JointAxis::AngularX,
                                                   engine::JointAxis::AngularY, engine::JointAxis::AngularZ};
inline constexpr engine::JointMotion kCoupling[] = {engine::JointMotion::Locked,  engine::JointMotion::Locked,
                                                    engine::JointMotion::Locked,  engine::JointMotion::Limited,
                                                    engine::JointMotion::Free,    engine::JointMotion::Limited};

// A 6 t trailer whose front rests on the truck's hitch and whose back stands on one axle.
struct Trailer {
    engine::Rigidbody* body = nullptr;
    engine::ConfigurableJoint* joint = nullptr;
    std::vector<engine::WheelCollider*> axle;

    void restoreMotions() const {
        for (int i = 0; i < 6; ++i) joint->setMotion(kJointAxes[i], kCoupling[i]);
    }
    void brake(float newtonMetres) const {
        for (auto* w : axle) w->setBrakeTorque(newtonMetres);
    }
};

inline Trailer trailer(engine::World& world, const Truck& t) {
    Trailer r;
    world.construct([&] {
        engine::GameObject& root = world.createObject("Trailer");
        root.transform().setPositionAndRotation(t.transform().transformPoint(Truck::kHitch), t.transform().rotation());
        r.body = &root.addComponent<engine::Rigidbody>();
        r.body->setMass(6000.f);
        auto& deck = root.addComponent<engine::BoxCollider>();
        deck.setSize({2.4f, 0.6f, 9.f});
        deck.setCenter({0.f, 0.35f, -4.5f});
        const float mountY = Truck::kRestHeight - root.transform().position().y;
        const float load = 6000.f * 9.81f * 0.6f / 2.f;
        r.axle = {&wheel(world, root, "AxleLeft", {-1.1f, mountY, -7.5f}, load),
                  &wheel(world, root, "AxleRight", {1.1f, mountY, -7.5f}, load)};
        r.joint = &root.addComponent<engine::ConfigurableJoint>();
        r.joint->setConfiguredInWorldSpace(true);
        r.restoreMotions();
        r.joint->setLinearLimit(0.f);
        r.joint->setAngularXLimits(-10.f, 10.f);
        r.joint->setAngularZLimit(5.f);
        r.joint->setConnectedBody(t.body);
    });
    return r;
}

}  // namespace physicstest
