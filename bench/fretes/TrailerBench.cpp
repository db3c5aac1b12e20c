// The tractor unit driving circles at 30 km/h shown, alone and with a coupled trailer: one whole
// headless frame (updates and the physics steps due) and one physics step, so the cost of
// the trailer's body, wheels and joint reads against the truck-only figure beside it.
#include <benchmark/benchmark.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/content/Fretes/TrailerScene.h"

namespace {

using content::TrailerScene;

constexpr float kSpeed = 30.f;  // km/h shown

// Coupled (or with the trailer taken away), then up to speed on a circle of some 27 m,
// which keeps it on the ground tiles however long the benchmark runs.
std::unique_ptr<TrailerScene> driving(bool withTrailer) {
    auto scene = std::make_unique<TrailerScene>(0);
    if (withTrailer) {
        if (!scene->reverseOnto()) return nullptr;
    } else {
        scene->world.destroy(scene->trailer->gameObject());
        scene->trailer = nullptr;
    }
    scene->run(1.f);
    scene->truck->EngineOn = true;
    scene->truck->MarchaAtual = game::Marchas::Frente;
    scene->truck->Combustivel = 1e9f;
    scene->truck->ComandosMoveY = 1.f;
    scene->truck->ComandosMoveX = 0.3f;
    scene->runUntil([&] { return scene->truck->Velocity >= kSpeed; }, 60.f);
    return scene;
}

void frame(benchmark::State& state, bool withTrailer) {
    auto scene = driving(withTrailer);
    if (!scene) return state.SkipWithError("the trailer did not couple");
    for (auto _ : state) {
        scene->truck->ComandosMoveY = scene->truck->Velocity < kSpeed ? 1.f : 0.f;
        scene->world.frame(1.f / 60.f);
    }
    state.counters["kmh"] = scene->truck->Velocity;
    state.counters["upright"] = scene->truck->transform().up().y;
}

void step(benchmark::State& state, bool withTrailer) {
    auto scene = driving(withTrailer);
    if (!scene) return state.SkipWithError("the trailer did not couple");
    auto& physics = scene->world.module<engine::PhysicsWorld>();
    for (auto _ : state) physics.fixedStep(engine::Time::kFixedStep);
}

void BM_FrameTractorAlone(benchmark::State& state) { frame(state, false); }
void BM_FrameTractorWithTrailer(benchmark::State& state) { frame(state, true); }
void BM_PhysicsStepTractorAlone(benchmark::State& state) { step(state, false); }
void BM_PhysicsStepTractorWithTrailer(benchmark::State& state) { step(state, true); }

BENCHMARK(BM_FrameTractorAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTractorWithTrailer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepTractorAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepTractorWithTrailer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
