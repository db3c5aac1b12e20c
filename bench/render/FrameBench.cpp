// A frame of 2000 boxes in 20 materials drawn at 1280 x 720, with the sun's shadows:
// the time of a whole frame (collect, cull, batch, shadow map, camera, present) and its
// draw calls, which must stay at 40 or fewer. Run it under Xvfb to measure a display:
//     xvfb-run -a ./bench/render/render_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

// Measures how the renderer copes with many objects that share a few materials. One function
// builds the window, sun, camera and a grid of boxes, runs one frame untimed, then times
// world.frame in the loop. All of that is built anew for the run without shadows and for the run
// with them. The counters describe the last frame drawn, and the draw-call limit is checked
// against that frame.
constexpr int kBoxes = 2000;
constexpr int kMaterials = 20;
constexpr int kMaxDrawCalls = 40;

void BM_FrameOf2000BoxesIn20Materials(benchmark::State& state) {
    const bool shadows = state.range(0) != 0;
    engine::World world;
    std::string error;
    auto window = engine::Window::open(world, {1280, 720, "render bench", false}, &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto& renderer = world.module<engine::Renderer>();
    renderer.quality().setShadows(shadows ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
    auto& sun = world.createObject("sol").addComponent<engine::Light>();
    sun.transform().setRotation(engine::euler(50, 30, 0));
    sun.setShadows(engine::LightShadows::Soft);
    auto& camera = world.createObject("camera").addComponent<engine::Camera>();
    camera.transform().setPositionAndRotation({0, 25, -30}, engine::euler(35, 0, 0));

    // All boxes share this mesh and differ only in material and transform, which gives each
    // material 100 boxes to batch.
    auto mesh = std::make_shared<engine::Mesh>(engine::makeBox());
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int m = 0; m < kMaterials; ++m)
        materials.push_back(std::make_shared<engine::Material>(
            "m" + std::to_string(m), engine::Color{m / float(kMaterials), 0.6f, 1.f - m / float(kMaterials), 1.f}));
    for (int i = 0; i < kBoxes; ++i) {
        auto& box = world.createObject("caixa");
        // A grid of 50 boxes along x and 40 rows along z, 1.5 apart; i / 50 divides as integers
        // before the cast. Box 1999 lands at x 24, z 58.5.
        box.transform().setPosition({static_cast<float>(i % 50) - 25.f, 0.5f, static_cast<float>(i / 50) * 1.5f});
        box.transform().setRotation(engine::euler(0, static_cast<float>(i * 7 % 90), 0));
        // The material changes from one box to the next, so creation order alone puts no two equal
        // materials side by side.
        box.addComponent<engine::MeshRenderer>(mesh, materials[static_cast<std::size_t>(i % kMaterials)]);
    }
    world.frame(1.f / 60.f);  // uploads happen once, outside the timing

    for (auto _ : state) {
        world.frame(1.f / 60.f);
    }
    const engine::FrameStats& frame = renderer.lastFrame();
    state.counters["draw_calls"] = frame.drawCalls;
    state.counters["shadow_draw_calls"] = frame.shadowDrawCalls;
    state.counters["instances"] = frame.instancesDrawn;
    // Tested after the loop, outside the timing: 40 draw calls pass, 41 mark the run as failed.
    if (frame.drawCalls > kMaxDrawCalls)
        state.SkipWithError(("a frame issued " + std::to_string(frame.drawCalls) + " draw calls").c_str());
}
BENCHMARK(BM_FrameOf2000BoxesIn20Materials)->ArgName("shadows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
