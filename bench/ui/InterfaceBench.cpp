// The interface's own cost on a busy screen: a HUD of 300 buttons, each with a caption,
// hit-tested by a finger and walked by a painter that draws nothing; and the same HUD
// with its captions outlined, as the game's are, drawn in a real 1280x720 window:
//     xvfb-run -a -s "-screen 0 1280x720x24" ./bench/ui/bench_ui
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ThreadTime.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace {

class NullPainter : public engine::UiPainter {
public:
    long shapes = 0;
    void triangles(const std::vector<engine::UiVertex>& v, const engine::Texture*) override { shapes += v.size(); }
    void text(engine::Vec2, std::string_view t, float, engine::Color, engine::Color) override { shapes += t.size(); }
    float textWidth(std::string_view t, float size) override { return t.size() * size * 0.5f; }
    float lineHeight(float size) override { return size; }
    bool editText(const void*, const engine::Rect&, float, std::string&, bool&) override { return false; }
    bool editColor(const void*, const engine::Rect&, engine::Color&) override { return false; }
};

struct Hud {
    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::UiSystem* ui = nullptr;

    // In a window of its own when `windowed`; `outlined` captions as the game draws them.
    Hud(int buttons, bool outlined, bool windowed = false) {
        if (windowed) {
            std::string error;
            window = engine::Window::open(world, {1280, 720, "interface bench", false}, &error);
            if (!window) return;
            world.createObject("camera").addComponent<engine::Camera>().setBackgroundColor({0.4f, 0.6f, 0.8f, 1.f});
        } else {
            world.module<engine::Input>().setScreenSize({1920.f, 1080.f});
        }
        ui = &world.module<engine::UiSystem>();
        auto& canvas = world.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        for (int i = 0; i < buttons; ++i) {
            auto& b = world.createObject("Botao" + std::to_string(i), &canvas.transform());
            b.addComponent<engine::RectTransform>().pin(engine::Vec2(0.f),
                                                        {60.f + (i % 20) * 90.f, 60.f + (i / 20) * 65.f}, {80.f, 55.f});
            b.addComponent<engine::UiImage>();
            b.addComponent<engine::Button>();
            auto& caption = world.createObject("Texto", &b.transform());
            caption.addComponent<engine::RectTransform>().stretch(4.f);
            auto& label = caption.addComponent<engine::Label>();
            label.text = "Botão " + std::to_string(i);
            if (outlined) label.outline = {0.03f, 0.04f, 0.06f, 1.f};
        }
        world.frame(1.f / 60.f);
    }
};

void BM_HitTestOnABusyHud(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)), false);
    for (auto _ : state) benchmark::DoNotOptimize(hud.ui->raycast({1000.f, 500.f}));
}

void BM_PaintABusyHud(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)), state.range(1) != 0);
    NullPainter painter;
    for (auto _ : state) hud.ui->paint(painter);
    benchmark::DoNotOptimize(painter.shapes);
    state.counters["painted"] = static_cast<double>(painter.shapes) / static_cast<double>(state.iterations());
}

// Whole frames of the outlined HUD over a cleared view: the interface is all there is
// to draw. Reports the main thread's CPU a frame, the part inside the driver, and the
// triangles the interface hands it.
void BM_DrawAnOutlinedHudInAWindow(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    Hud hud(static_cast<int>(state.range(0)), true, true);
    if (!hud.window) {
        state.SkipWithError("no window");
        return;
    }
    const auto& renderer = hud.world.module<engine::Renderer>();
    for (int i = 0; i < 10; ++i) hud.world.frame(1.f / 60.f);
    double cpu = 0.0, driver = 0.0, triangles = 0.0;
    for (auto _ : state) {
        const double start = engine::threadCpuMilliseconds();
        hud.world.frame(1.f / 60.f);
        cpu += engine::threadCpuMilliseconds() - start;
        driver += renderer.lastFrame().driverMilliseconds;
        triangles += renderer.lastFrame().triangles;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / frames;
    state.counters["driver_cpu_ms"] = driver / frames;
    state.counters["triangles"] = triangles / frames;
    engine::Log::setSink(nullptr);
}

BENCHMARK(BM_HitTestOnABusyHud)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintABusyHud)->Args({300, 0})->Args({300, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawAnOutlinedHudInAWindow)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
