// The driving scene in a real 1280 x 720 window with the driver on foot: standing by the
// cab, then walking along the truck from a walker's eye height, which sees far hilly land
// almost edge-on. Target: a walking frame costs at most 1.5 times a standing one on
// average, and none costs more than 3 times (the `walk_ratio` and `worst_ratio`
// counters). Ratios, so the machine's load cancels out; a frame over 20 times a standing
// one ends the run. Figures under llvmpipe, 15 cores at load 30:
//   anisotropic filtering applied: the 20th walking frame took 9.2 s, standing 251 ms
//   not applied on a software rasteriser: walking 77-80 ms, worst 147-154 ms, standing
//   95-111 ms (ratios 0.72-0.81 and 1.39-1.54)
// Run it under Xvfb or on a desktop:
//     xvfb-run -a -s "-screen 0 1280x720x24" ./bench/player/bench_player_window
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "content/Art/Textures.h"
#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/CanvasConfig.h"

namespace {

constexpr double kWalkRatio = 1.5, kWorstRatio = 3.0;
constexpr double kGiveUpRatio = 20.0;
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
    // Through the menu, as a player comes: it applies the stored graphics settings.
    world.scenes().loadScene("Menu");
    world.frame(1.f / 60.f);
    world.scenes().loadScene("Principal");
    for (int i = 0; i < 10; ++i) world.frame(1.f / 60.f);
    auto* hud = world.findObjectOfType<game::CanvasConfig>();
    if (!hud) return state.SkipWithError("no driving HUD");
    content::art::texture(content::art::Surface::Grass);  // the land painted, as after a few seconds' play
    hud->SairVeiculo();
    for (int i = 0; i < 30; ++i) world.frame(1.f / 60.f);  // stepped out, every texture uploaded

    using Clock = std::chrono::steady_clock;
    auto timedFrame = [&world] {
        const Clock::time_point start = Clock::now();
        world.frame(1.f / 60.f);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double standing = 0.0;
    for (int i = 0; i < kStandingFrames; ++i) standing += timedFrame();
    standing /= kStandingFrames;
    world.module<engine::Input>().setKey("Left", true);  // along the truck
    double walking = 0.0, worst = 0.0;
    int walked = 0;
    for (auto _ : state) {
        const double ms = timedFrame();
        walking += ms;
        worst = std::max(worst, ms);
        ++walked;
        if (worst > kGiveUpRatio * standing) {  // such frames once took minutes each
            state.SkipWithError(("frame " + std::to_string(walked) + " on foot took " + std::to_string(worst) +
                                 " ms, standing " + std::to_string(standing) + " ms")
                                    .c_str());
            break;
        }
    }
    walking /= walked;
    state.counters["frames_walked"] = walked;
    state.counters["standing_ms"] = standing;
    state.counters["walking_ms"] = walking;
    state.counters["worst_ms"] = worst;
    state.counters["walk_ratio"] = walking / standing;
    state.counters["worst_ratio"] = worst / standing;
    window.reset();
    engine::Log::setSink(nullptr);
    std::filesystem::remove_all(folder);
    if (walked == state.iterations() && (walking / standing > kWalkRatio || worst / standing > kWorstRatio))
        state.SkipWithError(("walking frames cost " + std::to_string(walking) + " ms, the worst " +
                             std::to_string(worst) + " ms, standing ones " + std::to_string(standing) + " ms")
                                .c_str());
}
// At 1/60 s a frame, 360 frames walk him about 8 m.
BENCHMARK(BM_OnFootWindowed)->Iterations(360)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
