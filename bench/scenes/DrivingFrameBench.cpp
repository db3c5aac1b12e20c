// One headless frame of the driving scene: the truck driving on the first region with
// its HUD, cameras, sounds and the manager, as a player has it a minute into a game.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace {

void BM_DrivingSceneFrame(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    setenv("ALSOFT_DRIVERS", "none", 1);
    const auto folder = std::filesystem::temp_directory_path() / "boleia-bench-driving";
    std::filesystem::remove_all(folder);
    engine::DataFolder::set(folder);
    std::string error;
    const auto content = content::GameContent::load(error);
    if (!content) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::World world(1);
    content::registerScenes(world, *content);
    world.scenes().loadScene("Principal");
    for (int i = 0; i < 10; ++i) world.frame(1.f / 60.f);
    game::CaminhaoMove& truck = *game::GameManager::instance->currentCaminhaoMove;
    truck.EngineOn = true;
    truck.MarchaAtual = game::Marchas::Frente;
    truck.ComandosMoveY = 1.f;
    for (int i = 0; i < 600; ++i) world.frame(1.f / 60.f);  // up to speed
    for (auto _ : state) world.frame(1.f / 60.f);
    state.counters["km/h"] = truck.Velocity;
    engine::Log::setSink(nullptr);
    std::filesystem::remove_all(folder);
}

// A bounded run: the truck drives straight and must still be on the region at the end.
BENCHMARK(BM_DrivingSceneFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
