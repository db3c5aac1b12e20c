// One frame holding one fixed step of a driving scene: a truck and its trailer on wheel
// colliders turning circles, and fifty kinematic traffic cars that each drive along their
// lane and look ahead with five rays, past buildings and through waypoint triggers.
// And one fixed step of a truck driving through a region's worth of static scenery
// (kerbs, posts, walls): thousands of colliders that never move should cost nothing;
// and the step in which such scenery arrives all at once, as a region loads, which should
// cost about what making the colliders does (target: 3000 in at most the 10 ms they took
// while static colliders shared the tree of moving ones).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::Vec3;

constexpr int kCars = 50;
constexpr int kLanes = 10;
constexpr int kCarLayer = 8;
constexpr float kCarSpeed = 10.f;     // m/s
constexpr float kSensorLength = 5.f;  // m
constexpr float kBlock = 300.f;       // m a lane runs before it starts again

// A traffic car as far as physics sees it: moved by its transform, sensing with rays.
class Car : public engine::Component {
public:
    void update() override {
        engine::Transform& t = transform();
        t.translate({0.f, 0.f, kCarSpeed * world().time().deltaTime()});
        if (t.position().z > kBlock / 2.f) t.setPosition(t.position() - Vec3(0.f, 0.f, kBlock));
        auto& physics = world().module<engine::PhysicsWorld>();
        const Vec3 sensor = t.transformPoint({0.f, 0.6f, 2.2f});
        const Vec3 ahead = t.forward(), across = t.right() * 0.6f;
        static const engine::Quat kLeft = engine::euler(0.f, -22.f, 0.f), kRight = engine::euler(0.f, 22.f, 0.f);
        const Vec3 left = kLeft * ahead, right = kRight * ahead;
        const struct {
            Vec3 from, direction;
        } rays[] = {{sensor, ahead}, {sensor, right}, {sensor, left}, {sensor + across, ahead}, {sensor - across, ahead}};
        // All five, as a car that sees nothing casts them.
        seen = 0;
        for (const auto& ray : rays) seen += physics.raycast(ray.from, ray.direction, kSensorLength) ? 1 : 0;
    }

    int seen = 0;
};

void car(engine::World& world, int index) {
    world.construct([&] {
        engine::GameObject& root = world.createObject("Car" + std::to_string(index));
        root.setLayer(kCarLayer);
        root.transform().setPosition({80.f + 4.f * (index % kLanes), 0.8f,
                                      -kBlock / 2.f + kBlock / (kCars / kLanes) * (index / kLanes)});
        root.addComponent<engine::Rigidbody>().setIsKinematic(true);
        root.addComponent<engine::BoxCollider>().setSize({1.8f, 1.4f, 4.2f});
        engine::GameObject& volume = world.createObject("Volume", &root.transform());
        auto& trigger = volume.addComponent<engine::BoxCollider>();
        trigger.setSize({3.f, 2.f, 7.f});
        trigger.setTrigger(true);
        root.addComponent<Car>();
    });
}

void BM_FixedStepWithTruckTrailerAndTraffic(benchmark::State& state) {
    engine::World world;
    physicstest::ground(world);
    for (int i = 0; i < 20; ++i)
        physicstest::staticBox(world, "Building" + std::to_string(i), {74.f, 5.f, -140.f + 15.f * i}, {6.f, 10.f, 10.f});
    for (int lane = 0; lane < kLanes; ++lane)
        for (int i = 0; i < 10; ++i)
            physicstest::staticBox(world, "Waypoint", {80.f + 4.f * lane, 1.f, -135.f + 30.f * i}, {3.f, 2.f, 1.f})
                .getComponent<engine::BoxCollider>()
                ->setTrigger(true);
    const physicstest::Truck truck = physicstest::truck(world, {0.f, physicstest::Truck::kRestHeight, 0.f});
    physicstest::trailer(world, truck);
    for (int i = 0; i < kCars; ++i) car(world, i);
    truck.drive(3000.f);
    truck.steer(10.f);
    physicstest::run(world, 5.f);

    for (auto _ : state) world.frame(engine::Time::kFixedStep);
    state.counters["rays_per_frame"] = kCars * 5;
}

BENCHMARK(BM_FixedStepWithTruckTrailerAndTraffic)->Unit(benchmark::kMicrosecond);

// Scenery in rows along a 2 km strip, away from the truck's circle so no contact is made.
void BM_FixedStepWithStaticScenery(benchmark::State& state) {
    const int colliders = static_cast<int>(state.range(0));
    engine::World world;
    physicstest::ground(world);
    for (int i = 0; i < colliders; ++i)
        physicstest::staticBox(world, "Scenery", {60.f + 3.f * (i % 20), 0.5f, -1000.f + 2000.f * (i / 20) / (colliders / 20 + 1)},
                               {0.5f, 1.f, 0.5f});
    const physicstest::Truck truck = physicstest::truck(world, {0.f, physicstest::Truck::kRestHeight, 0.f});
    truck.drive(3000.f);
    truck.steer(10.f);
    physicstest::run(world, 2.f);

    for (auto _ : state) world.frame(engine::Time::kFixedStep);
    state.counters["static_colliders"] = colliders;
}

BENCHMARK(BM_FixedStepWithStaticScenery)->Arg(0)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StaticSceneryArrives(benchmark::State& state) {
    const int colliders = static_cast<int>(state.range(0));
    engine::World world;
    physicstest::ground(world);
    const physicstest::Truck truck = physicstest::truck(world, {0.f, physicstest::Truck::kRestHeight, 0.f});
    truck.drive(3000.f);
    truck.steer(10.f);
    physicstest::run(world, 1.f);
    std::vector<engine::GameObject*> scenery;
    for (auto _ : state) {
        for (int i = 0; i < colliders; ++i)
            scenery.push_back(&physicstest::staticBox(
                world, "Scenery", {60.f + 3.f * (i % 20), 0.5f, -1000.f + 2000.f * (i / 20) / (colliders / 20 + 1)},
                {0.5f, 1.f, 0.5f}));
        world.frame(engine::Time::kFixedStep);
        state.PauseTiming();
        for (engine::GameObject* object : scenery) world.destroy(*object);
        scenery.clear();
        world.frame(engine::Time::kFixedStep);
        state.ResumeTiming();
    }
    state.counters["static_colliders"] = colliders;
}

BENCHMARK(BM_StaticSceneryArrives)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
