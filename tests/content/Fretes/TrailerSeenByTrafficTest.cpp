// A traffic car crossing towards a trailer standing on its legs stops at its side; one
// crossing clear ahead of it drives on. One catching up with a coupled trailer from
// behind stops short of its tail, and one crossing towards a coupled trailer's side stops
// short of it, all without touching it.
#include <gtest/gtest.h>

#include "content/AI/CarTemplates.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "game/AI/AIVehicle.h"
#include "tests/content/Fretes/TrailerScene.h"

namespace content {
namespace {

constexpr float kLegsBehindKingpin = 3.2f;  // m
constexpr float kHalfWidth = 1.25f;         // m, of the trailer's body
constexpr float kRearBehindKingpin = 11.2f;  // m, the body's tail

struct Crossing {
    const char* name;
    float ahead;      // m ahead of the legs, along the trailer
    bool stopsShort;  // of the trailer's side
};

class TrailerSeenByTraffic : public ::testing::TestWithParam<Crossing> {};

TEST_P(TrailerSeenByTraffic, ACarStopsAtItsSideOrDrivesOnClearOfIt) {
    TrailerScene scene;
    const engine::Transform& trailer = scene.trailerBody->transform();
    const engine::Vec3 legs = trailer.position() - trailer.forward() * kLegsBehindKingpin;
    const engine::Vec3 start = legs + trailer.forward() * GetParam().ahead + trailer.right() * 20.f;
    engine::GameObject& car = scene.world.instantiate(carTemplates().front().templ, {start.x, 0.f, start.z},
                                                      engine::lookRotation(-trailer.right()));
    car.getComponent<game::AIVehicle>()->maxVelocity = 30;
    scene.run(8.f);

    // How far the car's middle is off the trailer's middle line, on the side it came from.
    const float off = glm::dot(car.transform().position() - legs, trailer.right());
    if (GetParam().stopsShort)
        EXPECT_GT(off, kHalfWidth + 1.f);
    else
        EXPECT_LT(off, -10.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrailerSeenByTraffic,
                         ::testing::Values(Crossing{"AtTheLegs", 0.f, true}, Crossing{"AheadOfIt", 12.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tractor backed onto the trailer, coupled, and held on its brake until still.
bool coupleAndBrake(TrailerScene& scene) {
    if (!scene.reverseOnto()) return false;
    scene.truck->Freiando(true);
    scene.run(2.f);
    return true;
}

// A traffic car of template `templ` set off at its top speed from `start` along
// `heading`, and followed for `seconds`.
struct CarRun {
    engine::GameObject* car;
    game::AIVehicle* vehicle;
    float halfLength;  // m, nose to middle
    bool knocked;      // knocked out on the way
};
CarRun driveAtTopSpeed(TrailerScene& scene, std::size_t templ, const engine::Vec3& start, const engine::Vec3& heading,
                       float seconds) {
    engine::GameObject& car =
        scene.world.instantiate(carTemplates()[templ].templ, {start.x, 0.f, start.z}, engine::lookRotation(heading));
    CarRun run{&car, car.getComponent<game::AIVehicle>(), car.getComponent<engine::BoxCollider>()->size().z / 2.f, false};
    run.vehicle->velocity = static_cast<float>(run.vehicle->maxVelocity);
    scene.runUntil([&] {
        run.knocked = run.knocked || run.vehicle->failed;
        return false;
    }, seconds);
    return run;
}

struct CatchingUp {
    const char* name;
    int trailer;  // the catalogue's trailer
    int car;      // the traffic's car template
};

class CoupledTrailerSeenFromBehind : public ::testing::TestWithParam<CatchingUp> {};

// The trailer's body starts above a car's sensor height: only its rear guard stands
// in the rays' way.
TEST_P(CoupledTrailerSeenFromBehind, ACarCatchingUpAtCruisingSpeedStopsShortOfItsTail) {
    TrailerScene scene(GetParam().trailer);
    ASSERT_TRUE(coupleAndBrake(scene));
    const engine::Transform& trailer = scene.trailerBody->transform();
    const engine::Vec3 kingpin = trailer.position();
    const engine::Vec3 tail = kingpin - trailer.forward() * kRearBehindKingpin;
    const CarRun run = driveAtTopSpeed(scene, static_cast<std::size_t>(GetParam().car),
                                       tail - trailer.forward() * 30.f, trailer.forward(), 10.f);

    const float gap = glm::dot(tail - run.car->transform().position(), trailer.forward()) - run.halfLength;
    EXPECT_FALSE(run.knocked) << "it ran into the trailer";
    EXPECT_GT(gap, 0.3f) << "m from its nose to the trailer's tail";
    EXPECT_LT(gap, 5.f);
    EXPECT_LT(run.vehicle->velocity, 0.5f);
    EXPECT_LT(glm::length(trailer.position() - kingpin), 0.02f) << "the trailer was pushed";
}

INSTANTIATE_TEST_SUITE_P(Cases, CoupledTrailerSeenFromBehind,
                         ::testing::Values(CatchingUp{"BoxVanBySedan", 0, 1}, CatchingUp{"TankerByHatchback", 1, 0},
                                           CatchingUp{"LogsByPickup", 2, 2}, CatchingUp{"ContainerByVan", 3, 3},
                                           CatchingUp{"BoxVanByBus", 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Across {
    const char* name;
    float behindKingpin;  // m along the trailer where the car meets its side
};

class CoupledTrailerSeenFromTheSide : public ::testing::TestWithParam<Across> {};

// Coupled, the trailer's legs are up: its side guards are what stands at a car's sensor
// height, between the tractor and the tail.
TEST_P(CoupledTrailerSeenFromTheSide, ACarCrossingTowardsItStopsShortOfItsSide) {
    TrailerScene scene;
    ASSERT_TRUE(coupleAndBrake(scene));
    const engine::Transform& trailer = scene.trailerBody->transform();
    const engine::Vec3 kingpin = trailer.position();
    const engine::Vec3 side = kingpin - trailer.forward() * GetParam().behindKingpin;
    const CarRun run = driveAtTopSpeed(scene, 1, side + trailer.right() * 25.f, -trailer.right(), 8.f);

    const float gap = glm::dot(run.car->transform().position() - side, trailer.right()) - run.halfLength - kHalfWidth;
    EXPECT_FALSE(run.knocked) << "it ran into the trailer";
    EXPECT_GT(gap, 0.3f) << "m from its nose to the trailer's side";
    EXPECT_LT(run.vehicle->velocity, 0.5f);
    EXPECT_LT(glm::length(trailer.position() - kingpin), 0.02f) << "the trailer was pushed";
}

INSTANTIATE_TEST_SUITE_P(Cases, CoupledTrailerSeenFromTheSide,
                         ::testing::Values(Across{"BehindTheTractor", 4.f}, Across{"AheadOfTheAxles", 6.5f},
                                           Across{"AtTheAxles", 8.7f}, Across{"AtTheTail", 10.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
