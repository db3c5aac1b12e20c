// One frame of the truck's own work (drive model and dashboard), without the physics
// step, and the heap allocations it makes: none but, at most, the gear's name.
#include <benchmark/benchmark.h>

#include "bench/support/Allocations.h"
#include "tests/game/Trucks/TruckScene.h"

namespace {

using game::Marchas;

// Speeds that cross a band boundary every frame, so the gear's name changes each time.
constexpr float kSpeeds[] = {6.f, 18.f, 30.f, 42.f, 54.f, 66.f, 80.f, 100.f};

void frames(benchmark::State& state, Marchas gear) {
    trucktest::TruckScene scene;
    scene.settle();
    scene.startEngine(gear);
    scene.truck->ComandosMoveY = 1.f;
    scene.truck->ComandosMoveX = 0.5f;
    scene.truck->Combustivel = 1e9f;
    scene.truck->Setas(1);
    const engine::Vec3 forward = scene.body->transform().forward();
    std::size_t i = 0;
    const long long before = boleia::bench::allocations();
    for (auto _ : state) {
        scene.rigidbody->setVelocity(forward * (kSpeeds[i++ % std::size(kSpeeds)] / 4.f));
        scene.truck->update();
        benchmark::DoNotOptimize(scene.truck->RPM);
    }
    const long long made = boleia::bench::allocations() - before;
    state.counters["allocations_per_frame"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
    if (made > static_cast<long long>(state.iterations()))
        state.SkipWithError("more than the gear's name allocated per frame");
}

void BM_TruckFrameForward(benchmark::State& state) { frames(state, Marchas::Frente); }
void BM_TruckFrameNeutral(benchmark::State& state) { frames(state, Marchas::Neutro); }
void BM_TruckFrameReverse(benchmark::State& state) { frames(state, Marchas::Tras); }

BENCHMARK(BM_TruckFrameForward)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_TruckFrameNeutral)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_TruckFrameReverse)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
