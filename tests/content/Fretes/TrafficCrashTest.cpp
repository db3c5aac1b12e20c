// A traffic car is no wall: a crash with the tractor changes the tractor's speed by what
// a car of its mass can, whether the car runs into its side or the tractor, fast, runs
// into the back of a stopped car.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/AI/CarTemplates.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/AI/AIVehicle.h"
#include "tests/content/Fretes/TrailerScene.h"

namespace content {
namespace {

constexpr int kSedan = 1;
constexpr float kCruise = 60.f / 3.6f;    // m/s, the sedan's
constexpr float kTractorHalfWidth = 1.25f;  // m

struct Crash {
    const char* name;
    float tractorSpeed;  // m/s into the back of the sedan standing in the lane; 0: the sedan
                         // runs into the braked tractor's side at its cruising speed
};

class TrafficCrash : public ::testing::TestWithParam<Crash> {};

TEST_P(TrafficCrash, TheTractorsSpeedChangesByNoMoreThanTheCarsMomentumAllows) {
    TrailerScene scene;
    const engine::Transform& tractor = scene.truckBody->transform();
    const engine::Vec3 forward = tractor.forward(), right = tractor.right();
    const CarTemplate& sedan = carTemplates()[kSedan];
    engine::Vec3 at;
    engine::Quat facing;
    const bool tractorMoving = GetParam().tractorSpeed > 0.f;
    if (tractorMoving) {
        at = tractor.position() + forward * 25.f;
        facing = engine::lookRotation(forward);
    } else {
        at = tractor.position() + right * (kTractorHalfWidth + 1.f + 2.3f);
        facing = engine::lookRotation(-right);
    }
    engine::GameObject& car = scene.world.instantiate(sedan.templ, {at.x, 0.f, at.z}, facing);
    auto* vehicle = car.getComponent<game::AIVehicle>();
    const float carMass = car.getComponent<engine::Rigidbody>()->mass();
    if (tractorMoving) {
        vehicle->maxVelocity = 0;  // standing in the lane
        scene.truck->Freiando(false);
        scene.truckBody->setVelocity(forward * GetParam().tractorSpeed);
    } else {
        scene.truck->Freiando(true);
        vehicle->velocity = static_cast<float>(vehicle->maxVelocity);
    }

    // The most the tractor's velocity changes in one step: a car of infinite mass would
    // stop it dead or throw it at the car's speed.
    float jump = 0.f;
    engine::Vec3 last = scene.truckBody->velocity();
    bool knocked = false;
    scene.runUntil([&] {
        const engine::Vec3 now = scene.truckBody->velocity();
        jump = std::max(jump, glm::length(now - last));
        last = now;
        knocked = knocked || vehicle->failed;
        return false;
    }, 3.f);

    const float share = carMass / (carMass + scene.truckBody->mass());
    const float closing = tractorMoving ? GetParam().tractorSpeed : kCruise;
    EXPECT_TRUE(knocked) << "they did meet";
    EXPECT_LT(jump, 2.f * share * closing) << "m/s in one step";
}

INSTANTIATE_TEST_SUITE_P(Cases, TrafficCrash,
                         ::testing::Values(Crash{"ACarIntoTheTractorsSide", 0.f},
                                           Crash{"TheTractorIntoAStoppedCarAt60", 60.f / 3.6f},
                                           Crash{"TheTractorIntoAStoppedCarAt120", 120.f / 3.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
