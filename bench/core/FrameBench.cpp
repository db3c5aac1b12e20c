// The engine's own cost of a frame: 10 000 active components with a trivial update.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.f;
    void update() override { angle += world().time().deltaTime(); }
};

void BM_FrameOf10000Updates(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    world.construct([&] {
        for (int i = 0; i < count; ++i) world.createObject("spinner").addComponent<Spinner>();
    });
    world.frame(1.f / 60.f);  // starts
    for (auto _ : state) world.frame(0.005f);  // no fixed step: updates alone
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FrameOf10000Updates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
