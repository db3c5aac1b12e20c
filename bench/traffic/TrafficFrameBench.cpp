// One headless frame of the driving scene with 40 traffic cars around the tractor unit
// and its coupled trailer (target: at most 0.2 ms), and the cost of the cars' sensor
// rays alone, for their share of the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "bench/traffic/TrafficScene.h"
#include "game/AI/AIController.h"
#include "game/AI/AIInstantiate.h"
#include "game/AI/AIVehicle.h"

namespace {

constexpr int kCarros = 40;

struct Scene : boleia::bench::TrafficScene {
    std::vector<game::AIVehicle*> cars;

    Scene() : TrafficScene("boleia-bench-traffic") {}

    bool fill(std::string& error) {
        if (!open(true, error)) return false;
        auto* controller = world.findObjectOfType<game::AIController>();
        if (!controller) return error = "no traffic", false;
        controller->maxVehicles = kCarros;
        // The spawn points nearest the truck, beyond its and the trailer's length, each
        // given a car; a second of frames, before many have driven out of the region.
        const engine::Vec3 at = truck()->transform().position();
        auto points = world.findObjectsOfType<game::AIInstantiate>(true);
        std::erase_if(points, [&](auto* p) { return glm::distance(p->transform().position(), at) < 30.f; });
        std::sort(points.begin(), points.end(), [&](auto* a, auto* b) {
            return glm::distance(a->transform().position(), at) < glm::distance(b->transform().position(), at);
        });
        for (auto* car : world.findObjectsOfType<game::AIVehicle>()) world.destroy(car->gameObject());
        for (std::size_t i = 0; i < points.size() && i < kCarros; ++i) {
            auto& car = world.instantiate(*controller->vehiclesToInstantiate[i % 5].vehiclePrefab,
                                          points[i]->transform().position(), points[i]->transform().rotation(),
                                          &controller->transform());
            car.getComponent<game::AIVehicle>()->LookAt = points[i]->nextWaypoint;
        }
        for (int i = 0; i < 60; ++i) world.frame(1.f / 60.f);
        cars = world.findObjectsOfType<game::AIVehicle>();
        return true;
    }
};

void BM_TrafficFrame(benchmark::State& state) {
    Scene scene;
    std::string error;
    if (!scene.fill(error)) return state.SkipWithError(error.c_str());
    for (auto _ : state) scene.world.frame(1.f / 60.f);
    state.counters["cars"] = static_cast<double>(scene.world.findObjectsOfType<game::AIVehicle>().size());
    state.counters["trailer"] = scene.coupledTrailer() != nullptr;
}

// The five rays of every car, as a frame casts them.
void BM_TrafficRays(benchmark::State& state) {
    Scene scene;
    std::string error;
    if (!scene.fill(error)) return state.SkipWithError(error.c_str());
    for (auto _ : state)
        for (game::AIVehicle* car : scene.cars) car->Sensors();
    state.counters["cars"] = static_cast<double>(scene.cars.size());
}

BENCHMARK(BM_TrafficFrame)->Iterations(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrafficRays)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
