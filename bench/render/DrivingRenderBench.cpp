// The full driving scene drawn in a real window at 1280 x 720: the truck a few seconds
// into a drive on the first region, with the sky, shadows, glass and the HUD, and no
// advert. Counts the draw calls (at most 150), the triangles handed to the driver, the
// main thread's CPU time a frame (at most 4 ms; the CPU column, that thread's own time)
// split into the driver's part, spent inside its calls, and ours (the game, the
// renderer's culling and batching, the interface's layout), and the graphics card's time
// where the driver reports it. Run it under Xvfb or on a desktop:
//     xvfb-run -a -s "-screen 0 1280x720x24" ./bench/render/render_driving_bench
// Under Xvfb the driver is llvmpipe, which runs on the CPU: it sets up and bins every
// triangle that survives culling (about 200 ns each) on the thread that runs its calls
// and shades pixels on threads of its own. In its threaded mode, which the game asks
// for, the calls run on a driver thread, whose CPU a frame is driver_thread_cpu_ms; it
// measures the triangles and draw calls we send, not what a phone's card would take.
// Figures here (240 frames, 15 cores at load 40 to 120):
//   before: 149 draw calls, 58.3 k triangles, driver 7.8 ms, ours 1.06 ms (0.72 drawing)
//   after:  144 draw calls, 42.6 k triangles, driver 7.2 ms, ours 1.16 ms (0.80 drawing),
//           with land and roads out of the shadow map and scenery in 250 m chunks
//   then, with the seated driver and accessories (load 30 to 40): 156 draw calls (20 of
//           them shadows), 55.6 k triangles, driver 8.8 to 9.8 ms, ours 1.24 to 1.34 ms
//   now (load 18 to 40): 137 draw calls (6 shadows), 27.8 k triangles, driver 5.8 to
//           7.0 ms, ours 1.22 to 1.31 ms, with undented panels drawn as their shared
//           shapes, the cab's inside casting no shadow, a caster's runs drawn in one
//           call and thin round shapes drawn with fewer facets
//   then, built before and after and run in turn (load 16 to 21): 137 to 138 draw
//           calls, 27.8 to 22.6 k triangles, driver 7.96 and 8.19 to 7.18 and 8.01 ms,
//           ours 1.49 and 1.55 to 1.44 and 1.62 ms, with the driver's thin limbs drawn
//           with fewer facets and the minimap redrawn only when its picture would shift
//   with Mesa's threaded mode (the game asks for it; the driver's work runs on its own
//           thread, reads back from it only once in 30 frames, and buffer data goes in
//           pieces it queues without waiting), same scene (load 10 to 30): main thread
//           2.03 to 2.11 ms (driver 1.04 to 1.07, ours 1.00 to 1.04), the driver's own
//           thread 5.1 to 5.6 ms (driver_thread_cpu_ms)
//   then, with the interface's pictures packed with the fonts into one texture (load 19
//           to 28): the HUD in 3 draw calls instead of 61, 80 draw calls in all instead
//           of 138; the main thread's driver time 1.07 to 1.00 ms, the driver thread's
//           4.95 to 4.36 ms
//   and the interface drawn by our own OpenGL code, which reads nothing back (ImGui's
//           example backend read its settings back and uploaded whole lists, so the
//           driver caught up on this thread), load 13 to 17: main thread 1.20 to
//           1.27 ms (driver 0.30 to 0.33, ours 0.90 to 0.93), driver thread 5.3 ms
//   then, each item's box worked out once a frame, the renderer's lists kept, draw lists
//           sorted by keys made once, a body's drawn shift once a frame, and items under
//           a pixel (casters under two shadow-map texels) left out; built before and
//           after, run in turn three times (medians of 3, load 15 to 25): ours 1.17 to
//           1.08 ms (drawing 0.84 to 0.73), 22.61 to 22.50 k triangles, instances 278 to
//           267, draw calls 80 either way
//   and the scene drawn straight into the window (no copy of the picture when nothing
//           is scaled or multisampled), closed meshes casting only their sun-facing
//           side (load 4 to 6, this stop's end): 80 draw calls, 22.5 k triangles, main
//           thread 1.15 to 1.19 ms (driver 0.28 to 0.31, ours 0.86 to 0.87), driver
//           thread 3.3 to 4.5 ms, the frame 22 ms (llvmpipe's pixel threads); start-up
//           to the first menu frame 28 ms
// Also: the start-up of a headless game to its first menu frame, and until the world's
// textures are painted (at most 0.3 s).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/render/DrivingBenchScene.h"
#include "content/Art/Textures.h"
#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Renderer.h"
#include "engine/render/ThreadTime.h"
#include "engine/ui/UiSystem.h"
#include "game/Trucks/CaminhaoMove.h"

namespace {

constexpr int kMaxDrawCalls = 150;

// CPU time of the threads a threaded driver runs its work on (Mesa names them
// "<program>:gl<n>"), so the driver's work moved off the main thread still shows.
double driverThreadsCpuMilliseconds() {
    double total = 0.0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.find(":gl") == std::string::npos) continue;
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0.0;
        if (schedstat >> nanoseconds) total += nanoseconds / 1e6;
    }
    return total;
}

std::filesystem::path freshFolder(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    engine::DataFolder::set(folder);
    return folder;
}

void BM_DrivingSceneDrawn(benchmark::State& state) {
    bench::DrivingBenchScene scene(1280, 720, "boleia-bench-render");
    if (!scene.error().empty()) return state.SkipWithError(scene.error().c_str());
    scene.run(240);  // moving, every texture uploaded
    engine::World& world = scene.world();
    game::CaminhaoMove& truck = scene.truck();

    const auto& renderer = world.module<engine::Renderer>();
    int worstDrawCalls = 0;
    double gpu = 0.0, frameCpu = 0.0, renderCpu = 0.0, driverCpu = 0.0, triangles = 0.0;
    int gpuFrames = 0;
    const double driverThreadsBefore = driverThreadsCpuMilliseconds();
    for (auto _ : state) {
        const double start = engine::threadCpuMilliseconds();
        world.frame(1.f / 60.f);
        frameCpu += engine::threadCpuMilliseconds() - start;
        const engine::FrameStats& frame = renderer.lastFrame();
        worstDrawCalls = std::max(worstDrawCalls, frame.drawCalls);
        renderCpu += frame.cpuMilliseconds;
        driverCpu += frame.driverMilliseconds;
        triangles += frame.triangles;
        if (frame.gpuMilliseconds >= 0.0) {
            gpu += frame.gpuMilliseconds;
            ++gpuFrames;
        }
    }
    const double driverThreads = driverThreadsCpuMilliseconds() - driverThreadsBefore;
    const engine::FrameStats& frame = renderer.lastFrame();
    state.counters["draw_calls"] = worstDrawCalls;
    state.counters["shadow_draw_calls"] = frame.shadowDrawCalls;
    state.counters["overlay_draw_calls"] = frame.overlayDrawCalls;
    state.counters["instances"] = frame.instancesDrawn;
    state.counters["gpu_ms"] = gpuFrames ? gpu / gpuFrames : -1.0;
    const double frames = static_cast<double>(state.iterations());
    state.counters["triangles"] = triangles / frames;
    // The main thread's CPU a frame: in the driver's calls, and ours (the game, the
    // renderer's culling and batching, the interface's layout: everything else).
    state.counters["driver_cpu_ms"] = driverCpu / frames;
    state.counters["driver_thread_cpu_ms"] = driverThreads / frames;
    state.counters["ours_cpu_ms"] = (frameCpu - driverCpu) / frames;
    state.counters["ours_render_cpu_ms"] = (renderCpu - driverCpu) / frames;
    state.counters["km/h"] = truck.Velocity;
    if (worstDrawCalls > kMaxDrawCalls) {
        // A skipped run shows no counters: the figures go with the error.
        char figures[160];
        std::snprintf(figures, sizeof figures, " (%.0f triangles, driver %.2f ms, ours %.2f ms a frame)",
                      triangles / frames, driverCpu / frames, (frameCpu - driverCpu) / frames);
        state.SkipWithError(("a frame issued " + std::to_string(worstDrawCalls) + " draw calls" + figures).c_str());
    }
}
BENCHMARK(BM_DrivingSceneDrawn)->Iterations(240)->Unit(benchmark::kMillisecond);

// As main() starts the game headless: the content read, the scenes registered, the menu
// loaded and its first frame run; then until the textures painted meanwhile are ready.
void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    setenv("ALSOFT_DRIVERS", "none", 1);
    const auto folder = freshFolder("boleia-bench-startup");
    using Clock = std::chrono::steady_clock;
    double toMenu = 0.0, toTextures = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::string error;
        const auto content = content::GameContent::load(error);
        if (!content) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::World world(1);
        content::registerScenes(world, *content);
        world.module<engine::UiSystem>();
        world.scenes().loadScene("Menu");
        world.frame(1.f / 60.f);
        toMenu = std::chrono::duration<double>(Clock::now() - start).count();
        content::art::texture(content::art::Surface::Asphalt);
        toTextures = std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["first_menu_frame_s"] = toMenu;
    state.counters["textures_ready_s"] = toTextures;
    engine::Log::setSink(nullptr);
    std::filesystem::remove_all(folder);
}
// Once: the textures are painted once a process, so later runs would not paint them.
BENCHMARK(BM_StartupToFirstMenuFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
