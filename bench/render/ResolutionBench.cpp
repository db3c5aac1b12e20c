// What the graphics panel's rendering resolution saves: the driving scene drawn in a
// 1920 x 1080 window with its 3D view at the full size, then at half each way (a
// quarter of the pixels; the interface and the final scale-up stay at the window's
// size). Target: at 50 % a frame costs the graphics card at most 45 % of what it costs
// at full size (the `fill_ratio` counter of the 50 % run). The graphics card's own
// time where the driver reports it, else the frame's wall time. Run it under Xvfb or
// on a desktop:
//     xvfb-run -a -s "-screen 0 1920x1080x24" ./bench/render/render_resolution_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/render/DrivingBenchScene.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/Trucks/CaminhaoMove.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kTargetRatio = 0.45;
double fullSizeMilliseconds = -1.0;  // of the 100 % run, which goes first

void BM_DrivingSceneAtResolution(benchmark::State& state) {
    const int percent = static_cast<int>(state.range(0));
    bench::DrivingBenchScene scene(kWidth, kHeight, "boleia-bench-resolution");
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    engine::World& world = scene.world();
    engine::Renderer& renderer = world.module<engine::Renderer>();
    renderer.quality().setResolution(kWidth * percent / 100, kHeight * percent / 100);
    scene.run(120);  // moving, every texture uploaded
    scene.truck().ComandosMoveY = 0.f;  // the same view for every frame measured, near enough

    using Clock = std::chrono::steady_clock;
    double gpu = 0.0, wall = 0.0;
    int gpuFrames = 0, frames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        world.frame(1.f / 60.f);
        wall += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++frames;
        if (const double ms = renderer.lastFrame().gpuMilliseconds; ms >= 0.0) {
            gpu += ms;
            ++gpuFrames;
        }
    }
    const double cost = gpuFrames ? gpu / gpuFrames : wall / frames;
    state.counters["frame_ms"] = cost;
    state.counters["gpu_timed"] = gpuFrames > 0;
    state.counters["pixels_3d"] = static_cast<double>(kWidth * percent / 100) * (kHeight * percent / 100);
    if (percent == 100) fullSizeMilliseconds = cost;
    else if (fullSizeMilliseconds > 0.0) state.counters["fill_ratio"] = cost / fullSizeMilliseconds;
    if (percent != 100 && fullSizeMilliseconds > 0.0 && cost / fullSizeMilliseconds > kTargetRatio)
        state.SkipWithError(("at " + std::to_string(percent) + " % a frame costs " +
                             std::to_string(cost / fullSizeMilliseconds) + " of the full size's")
                                .c_str());
}
BENCHMARK(BM_DrivingSceneAtResolution)->Arg(100)->Arg(50)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
