// The interface's own cost on a busy screen: a HUD of 300 buttons, each with a caption,
// hit-tested by a finger and walked by a painter that draws nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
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
    void text(engine::Vec2, std::string_view t, float, engine::Color) override { shapes += t.size(); }
    float textWidth(std::string_view t, float size) override { return t.size() * size * 0.5f; }
    float lineHeight(float size) override { return size; }
    bool editText(const void*, const engine::Rect&, float, std::string&, bool&) override { return false; }
    bool editColor(const void*, const engine::Rect&, engine::Color&) override { return false; }
};

struct Hud {
    engine::World world;
    engine::UiSystem& ui = world.module<engine::UiSystem>();

    explicit Hud(int buttons) {
        world.module<engine::Input>().setScreenSize({1920.f, 1080.f});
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
            caption.addComponent<engine::Label>().text = "Botão " + std::to_string(i);
        }
        world.frame(1.f / 60.f);
    }
};

void BM_HitTestOnABusyHud(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(hud.ui.raycast({1000.f, 500.f}));
}

void BM_PaintABusyHud(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    NullPainter painter;
    for (auto _ : state) hud.ui.paint(painter);
    benchmark::DoNotOptimize(painter.shapes);
}

BENCHMARK(BM_HitTestOnABusyHud)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintABusyHud)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
