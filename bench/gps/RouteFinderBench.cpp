// The route finder on a generated network of 20 000 points, against the plain search
// it must agree with: target at least 100 times faster per route, no heap allocation
// per search; on random routes and on a search that has to look at the whole network
// (its destination cannot be reached); and on random routes over the game's own map.
// And the nearest point, asked 10 times a second while driving.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/support/Allocations.h"
#include "content/Map/RoadNetwork.h"
#include "game/GPS/RouteFinder.h"
#include "tests/support/RedeGerada.h"
#include "tests/support/RotaReferencia.h"

namespace {

// Built on the first call and then shared. The benchmarks call this before their timed loop, so
// building the network is not measured.
const boleia::testing::RedeGerada& rede() {
    static const boleia::testing::RedeGerada network;
    return network;
}

// The same 64 start and end pairs for both searches.
std::vector<std::pair<int, int>> queries() {
    // The fixed seed makes each call return the same list, which is what lets two separate
    // benchmarks be compared. A start and its end may be the same point.
    std::mt19937 random(3);
    std::vector<std::pair<int, int>> out;
    const auto n = static_cast<std::uint32_t>(rede().points.size());
    for (int i = 0; i < 64; ++i) out.emplace_back(static_cast<int>(random() % n), static_cast<int>(random() % n));
    return out;
}

// Made of whole numbers: x runs from -200 to 4199 and z from -200 to 3299, with y at 0. The fixed
// seed gives both nearest point benchmarks the same 256 places.
std::vector<engine::Vec3> positions() {
    std::mt19937 random(5);
    std::vector<engine::Vec3> out;
    for (int i = 0; i < 256; ++i)
        out.emplace_back(static_cast<float>(random() % 4400) - 200.f, 0.f, static_cast<float>(random() % 3500) - 200.f);
    return out;
}

void BM_FindRoute(benchmark::State& state) {
    game::RouteFinder finder(rede().points);
    const auto pairs = queries();
    std::vector<int> rota;
    // Room for as many points as the network has, made before the counting starts, so that growing
    // the result is not charged to the search.
    rota.reserve(finder.size());
    std::size_t i = 0;
    long long points = 0;
    // Read after the finder, the pairs and the result are set up, so the difference taken below
    // covers the loop and not the setup.
    const long long before = boleia::bench::allocations();
    for (auto _ : state) {
        // Walks round the list: with 64 pairs, the 65th search uses the first pair again.
        const auto [from, to] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(finder.FindRoute(from, to, rota));
        points += static_cast<long long>(rota.size());
    }
    // kAvgIterations divides by the number of iterations, so 640 allocations in 64 searches would
    // show as 10.
    state.counters["allocations/search"] =
        benchmark::Counter(static_cast<double>(boleia::bench::allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["route points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindRoute)->Unit(benchmark::kMicrosecond);

void BM_FindRoutePlainLists(benchmark::State& state) {
    boleia::testing::RotaReferencia reference(rede().points);
    const auto pairs = queries();
    std::vector<int> rota;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [from, to] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(reference.FindRoute(from, to, rota));
    }
}
// Sixty-four iterations search each pair exactly once. The fast version leaves the number to the
// library and goes round the same pairs as often as needed.
BENCHMARK(BM_FindRoutePlainLists)->Unit(benchmark::kMicrosecond)->Iterations(64);

// From one corner to the other: a one-way street makes the far corner a dead end.
constexpr int kCanto = 0, kOutroCanto = boleia::testing::RedeGerada::kColunas * boleia::testing::RedeGerada::kLinhas - 1;

// Both ends are fixed, so each iteration repeats the same search and the figure is not an average
// over different routes.
void BM_FindRouteWholeNetwork(benchmark::State& state) {
    game::RouteFinder finder(rede().points);
    std::vector<int> rota;
    rota.reserve(finder.size());
    for (auto _ : state) benchmark::DoNotOptimize(finder.FindRoute(kCanto, kOutroCanto, rota));
}
BENCHMARK(BM_FindRouteWholeNetwork)->Unit(benchmark::kMicrosecond);

void BM_FindRouteWholeNetworkPlainLists(benchmark::State& state) {
    boleia::testing::RotaReferencia reference(rede().points);
    std::vector<int> rota;
    for (auto _ : state) benchmark::DoNotOptimize(reference.FindRoute(kCanto, kOutroCanto, rota));
}
// Three iterations keep this slow search short. The unit is milliseconds, against microseconds for
// the fast version, so convert before comparing the two.
BENCHMARK(BM_FindRouteWholeNetworkPlainLists)->Unit(benchmark::kMillisecond)->Iterations(3);

// The pairs depend on `points` as well as on the seed, so both map benchmarks must pass the same
// count to get the same routes. It must not be 0, because it is used as a divisor.
std::vector<std::pair<int, int>> mapQueries(std::size_t points) {
    std::mt19937 random(9);
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < 64; ++i)
        out.emplace_back(static_cast<int>(random() % points), static_cast<int>(random() % points));
    return out;
}

void BM_FindRouteMap(benchmark::State& state) {
    game::RouteFinder finder(content::mapRoadPoints());
    const auto pairs = mapQueries(finder.size());
    std::vector<int> rota;
    rota.reserve(finder.size());
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [from, to] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(finder.FindRoute(from, to, rota));
    }
    // Shows the size of the map beside the time, since the generated network has a different
    // number of points.
    state.counters["points"] = static_cast<double>(finder.size());
}
BENCHMARK(BM_FindRouteMap)->Unit(benchmark::kMicrosecond);

void BM_FindRouteMapPlainLists(benchmark::State& state) {
    // Kept in a variable because the count is needed again for the pairs.
    const auto points = content::mapRoadPoints();
    boleia::testing::RotaReferencia reference(points);
    const auto pairs = mapQueries(points.size());
    std::vector<int> rota;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [from, to] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(reference.FindRoute(from, to, rota));
    }
}
BENCHMARK(BM_FindRouteMapPlainLists)->Unit(benchmark::kMicrosecond)->Iterations(64);

void BM_FindNearestPoint(benchmark::State& state) {
    game::RouteFinder finder(rede().points);
    const auto where = positions();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(finder.FindNearestPoint(where[i++ % where.size()]));
}
// No unit is given, so the library reports nanoseconds, while the scan below is shown in
// microseconds.
BENCHMARK(BM_FindNearestPoint);

void BM_FindNearestPointScan(benchmark::State& state) {
    boleia::testing::RotaReferencia reference(rede().points);
    const auto where = positions();
    std::size_t i = 0;
    // Goes through the same places in the same order as the benchmark above, so the two differ
    // only in how the point is found.
    for (auto _ : state) benchmark::DoNotOptimize(reference.FindNearestPoint(where[i++ % where.size()]));
}
BENCHMARK(BM_FindNearestPointScan)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to the program's main function, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
