// The driving scene in a real 1280 x 720 window with the driver on foot: standing by the
// cab, then walking along the truck from a walker's eye height, which sees far hilly land
// almost edge-on. Target: a walking frame costs at most 1.5 times a standing one on
// average, and none costs more than 3 times (the `walk_ratio` and `worst_ratio`
// counters). Ratios, so the machine's load cancels out. Before software rasterisers
// were given no anisotropic filtering, walking frames took seconds under llvmpipe.
// Run it under Xvfb or on a desktop:
//     xvfb-run -a -s "-screen 0 1280x720x24" ./bench/player/bench_player_window
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/CanvasConfig.h"
#include "game/UI/Inputs/CharacterInputs.h"

namespace {

constexpr double kWalkRatio = 1.5, kWorstRatio = 3.0;
constexpr int kStandingFrames = 20;

void BM_OnFootWindowed(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    setenv("ALSOFT_DRIVERS", "none", 1);
    setenv("BOLEIA_ADS", "never", 1);
    const auto folder = std::filesystem::temp_directory_path() / "boleia-bench-on-foot";
    std::filesystem::remove_all(folder);
    engine::DataFolder::set(folder);
    std::string error;
    const auto content = content::GameContent::load(error);
    if (!content) return state.SkipWithError(error.c_str());
    engine::World world(1);
    content::registerScenes(world, *content);
    auto window = engine::Window::open(world, {1280, 720, "on foot bench", false}, &error);
    if (!window) return state.SkipWithError(("no window: " + error).c_str());
    world.module<engine::UiSystem>();
    world.scenes().loadScene("Principal");
    for (int i = 0; i < 10; ++i) world.frame(1.f / 60.f);
    auto* hud = world.findObjectOfType<game::CanvasConfig>();
    if (!hud) return state.SkipWithError("no driving HUD");
    hud->SairVeiculo();
    for (int i = 0; i < 10; ++i) world.frame(1.f / 60.f);  // stepped out, every texture uploaded
    auto* inputs = world.findObjectOfType<game::CharacterInputs>();
    if (!inputs) return state.SkipWithError("no driver on foot");

    using Clock = std::chrono::steady_clock;
    auto timedFrame = [&world] {
        const Clock::time_point start = Clock::now();
        world.frame(1.f / 60.f);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double standing = 0.0;
    for (int i = 0; i < kStandingFrames; ++i) standing += timedFrame();
    standing /= kStandingFrames;
    inputs->move = {-1.f, 0.f};  // as the Left key: along the truck
    double walking = 0.0, worst = 0.0;
    for (auto _ : state) {
        const double ms = timedFrame();
        walking += ms;
        worst = std::max(worst, ms);
    }
    walking /= static_cast<double>(state.iterations());
    state.counters["standing_ms"] = standing;
    state.counters["walking_ms"] = walking;
    state.counters["worst_ms"] = worst;
    state.counters["walk_ratio"] = walking / standing;
    state.counters["worst_ratio"] = worst / standing;
    window.reset();
    engine::Log::setSink(nullptr);
    std::filesystem::remove_all(folder);
    if (walking / standing > kWalkRatio || worst / standing > kWorstRatio)
        state.SkipWithError("walking frames cost more than standing ones");
}
// At 1/60 s a frame, 240 frames walk him about 8 m.
BENCHMARK(BM_OnFootWindowed)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
