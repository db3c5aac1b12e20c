// One headless frame of the driving scene: the truck driving on the first region with
// its HUD, cameras, sounds and the manager, as a player has it a minute into a game.
// And the worst frame of a long drive by the keys, which takes in the periodic saves
// (every 10 s) and the keyboard adapter in every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace {

double threadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The driving scene from an empty data folder, silent and with no advert over the HUD,
// its truck's engine running in gear; the folder goes with it.
struct DrivingScene {
    std::filesystem::path folder;
    std::unique_ptr<content::GameContent> content;
    std::unique_ptr<engine::World> world;
    game::CaminhaoMove* truck = nullptr;

    DrivingScene(const char* name, benchmark::State& state)
        : folder(std::filesystem::temp_directory_path() / name) {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        setenv("ALSOFT_DRIVERS", "none", 1);
        setenv("BOLEIA_ADS", "never", 1);
        std::filesystem::remove_all(folder);
        engine::DataFolder::set(folder);
        std::string error;
        content = content::GameContent::load(error);
        if (!content) {
            state.SkipWithError(error.c_str());
            return;
        }
        world = std::make_unique<engine::World>(1);
        content::registerScenes(*world, *content);
        world->scenes().loadScene("Principal");
        for (int i = 0; i < 10; ++i) world->frame(1.f / 60.f);
        truck = game::GameManager::instance->currentCaminhaoMove.get();
        truck->EngineOn = true;
        truck->MarchaAtual = game::Marchas::Frente;
    }
    ~DrivingScene() {
        world.reset();
        engine::finishFileWrites();
        engine::Log::setSink(nullptr);
        std::filesystem::remove_all(folder);
    }
};

void BM_DrivingSceneFrame(benchmark::State& state) {
    DrivingScene scene("boleia-bench-driving", state);
    if (!scene.truck) return;
    engine::World& world = *scene.world;
    game::CaminhaoMove& truck = *scene.truck;
    truck.ComandosMoveY = 1.f;
    for (int i = 0; i < 600; ++i) world.frame(1.f / 60.f);  // up to speed
    for (auto _ : state) world.frame(1.f / 60.f);
    state.counters["km/h"] = truck.Velocity;
}

// A bounded run: the truck drives straight and must still be on the region at the end.
BENCHMARK(BM_DrivingSceneFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// 10 000 frames (close to three minutes of play) holding W and D: the truck circles.
void BM_DrivingByKeysWorstFrame(benchmark::State& state) {
    DrivingScene scene("boleia-bench-keys", state);
    if (!scene.truck) return;
    engine::World& world = *scene.world;
    game::CaminhaoMove& truck = *scene.truck;
    auto& input = world.module<engine::Input>();
    input.setKey("W", true);
    input.setKey("D", true);
    for (int i = 0; i < 300; ++i) world.frame(1.f / 60.f);
    // Wall time takes in what the frame waits for (a disk flush); the main thread's
    // processor time is what the frame itself costs, whatever else the machine runs.
    double worstWall = 0.0, worstCpu = 0.0;
    for (auto _ : state) {
        const double cpu = threadCpuMicroseconds();
        const auto start = std::chrono::steady_clock::now();
        world.frame(1.f / 60.f);
        const auto wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start);
        worstWall = std::max(worstWall, wall.count());
        worstCpu = std::max(worstCpu, threadCpuMicroseconds() - cpu);
    }
    state.counters["worst_frame_us"] = worstWall;
    state.counters["worst_frame_cpu_us"] = worstCpu;
    state.counters["km/h"] = truck.Velocity;
}

BENCHMARK(BM_DrivingByKeysWorstFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
