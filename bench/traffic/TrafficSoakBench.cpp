// Two hours of game time, headless and as fast as the machine goes, with traffic spawning
// and leaving around the player's truck while the scripts' autopilot drives it from job
// to job (never short of fuel). Not a timing: it reports whether anything leaks or
// jams. Every 10 minutes of game time a line: cars, knock-outs, cars removed after long
// blocked, the longest a car has stood, arrivals at depots, regions entered, resident
// memory. A truck that keeps within 20 m for a minute (a yard it cannot turn in) is towed,
// and the tows are counted.
// Targets: no error in the log, the car count never above the limit, no car blocked for
// more than 3 x AIVehicle::kTempoPreso, resident memory at the end within 5 % of what it
// was after the first 10 minutes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <glm/geometric.hpp>

#include "app/boleia/Autopilot.h"
#include "bench/traffic/TrafficScene.h"
#include "engine/core/Scene.h"
#include "game/AI/AIController.h"
#include "game/AI/AIVehicle.h"
#include "game/Fretes/CentralCargas.h"

namespace {

constexpr double kHoras = 2.0;
constexpr float kFrame = 1.f / 60.f;
constexpr float kParadoMax = 60.f;  // s the truck may keep within kSaiu m of one place before it is towed
constexpr float kSaiu = 20.f;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Stood {
    engine::Ref<engine::GameObject> car;
    bool blockedLong = false;
    bool failed = false;
};

void BM_TrafficSoak(benchmark::State& state) {
    boleia::bench::TrafficScene scene("boleia-bench-traffic-soak");
    std::string error;
    if (!scene.open(false, error)) return state.SkipWithError(error.c_str());
    scene.errors = 0;  // a first start says it makes its saves
    engine::World& world = scene.world;
    std::vector<Stood> seen;
    int knockOuts = 0, removedBlocked = 0, deliveries = 0, regions = 0, failures = 0, overLimit = 0;
    int fewest = 1 << 30, most = 0;
    float longest = 0.f;
    double memoryAt10 = 0.0, memoryEnd = 0.0;
    std::string region;
    float parado = 0.f;  // s the truck has kept within kSaiu of `marco`
    engine::Vec3 marco(0.f);
    for (auto _ : state) {
        auto pilot = std::make_unique<app::Autopilot>(world, kHoras * 3600.0 + 60.0);
        const long frames = std::lround(kHoras * 3600.0 / kFrame);
        std::printf("%8s %5s %9s %14s %10s %5s %7s %8s\n", "min", "cars", "knockouts", "removed-stuck", "longest-s",
                    "arrivals", "regions", "RSS-MB");
        for (long f = 1; f <= frames; ++f) {
            game::CaminhaoMove* truck = scene.truck();
            // While a tow or a region change has the truck away, the frames go on.
            app::Autopilot::Result result = app::Autopilot::Result::Driving;
            if (truck && truck->isActiveAndEnabled()) {
                truck->Combustivel = std::max(truck->Combustivel, 1e6f);
                result = pilot->step();
            }
            // Held up for long (a yard it cannot turn in, a car it cannot pass): the tow.
            if (truck && glm::distance(truck->transform().position(), marco) > kSaiu) {
                marco = truck->transform().position();
                parado = 0.f;
            }
            parado += kFrame;
            if (parado > kParadoMax) result = app::Autopilot::Result::Failed;
            if (result != app::Autopilot::Result::Driving) {
                pilot->release();
                game::GameManager* manager = game::GameManager::instance.get();
                game::CentralCargas* board = manager ? manager->centralCargas.get() : nullptr;
                if (result == app::Autopilot::Result::Arrived && board) {
                    ++deliveries;          // at a job's depot, or with no job at the nearest one
                    board->Missao(0);  // the first job on the board, wherever it goes
                } else if (manager) {
                    if (truck) {
                        // Where, and the car nearest to it: a tow beside a car is traffic's, not the autopilot's.
                        const engine::Vec3 at = truck->transform().position();
                        float nearest = 1e9f;
                        bool knockedOut = false;
                        for (const game::AIVehicle* car : world.findObjectsOfType<game::AIVehicle>())
                            if (const float d = glm::distance(car->transform().position(), at); d < nearest)
                                nearest = d, knockedOut = car->failed;
                        std::printf("tow at minute %ld: truck at %.0f %.0f %.0f facing %.0f, job to %d, nearest car %.0f m%s\n",
                                    f / 3600, at.x, at.y, at.z, truck->transform().eulerAngles().y, truck->Destino,
                                    nearest, knockedOut ? " (knocked out)" : "");
                    }
                    ++failures;  // stuck or lost: the tow takes the truck back to its last depot
                    manager->ChamarReboque();
                }
                pilot = std::make_unique<app::Autopilot>(world, kHoras * 3600.0 + 60.0);
                parado = 0.f;
            }
            world.frame(kFrame);
            if (f % 60 != 0) continue;  // the rest once a second
            const auto cars = world.findObjectsOfType<game::AIVehicle>();
            const int count = static_cast<int>(cars.size());
            fewest = std::min(fewest, count);
            most = std::max(most, count);
            int limit = 0;
            for (auto* controller : world.findObjectsOfType<game::AIController>()) limit += controller->maxVehicles;
            overLimit += count > limit;
            for (Stood& s : seen) {
                if (s.car) continue;
                removedBlocked += s.blockedLong;
                s.blockedLong = false;
            }
            std::erase_if(seen, [](const Stood& s) { return !s.car; });
            for (game::AIVehicle* car : cars) {
                longest = std::max(longest, car->tempoParado);
                auto it = std::find_if(seen.begin(), seen.end(), [&](const Stood& s) { return s.car.get() == &car->gameObject(); });
                if (it == seen.end()) it = seen.insert(seen.end(), Stood{&car->gameObject()});
                it->blockedLong = car->tempoParado > game::AIVehicle::kTempoPreso;
                knockOuts += car->failed && !it->failed;
                it->failed = car->failed;
            }
            if (const auto loaded = world.scenes().loadedScenes(); !loaded.empty() && loaded.back()->name() != region) {
                region = loaded.back()->name();  // the region's scene loads after the driving scene
                ++regions;
            }
            if (f % (60 * 600) == 0) {
                const double memory = residentMegabytes();
                if (f == 60 * 600) memoryAt10 = memory;
                memoryEnd = memory;
                std::printf("%8ld %5d %9d %14d %10.0f %5d %7d %8.1f\n", f / 3600, count, knockOuts, removedBlocked,
                            longest, deliveries, regions, memory);
                std::fflush(stdout);
            }
        }
    }
    state.counters["errors"] = scene.errors;
    state.counters["cars_min"] = fewest;
    state.counters["cars_max"] = most;
    state.counters["seconds_over_limit"] = overLimit;
    state.counters["knockouts"] = knockOuts;
    state.counters["removed_stuck"] = removedBlocked;
    state.counters["longest_stand_s"] = longest;
    state.counters["arrivals"] = deliveries;
    state.counters["tows"] = failures;
    state.counters["regions"] = regions;
    state.counters["rss_10min_MB"] = memoryAt10;
    state.counters["rss_end_MB"] = memoryEnd;
    state.counters["rss_growth_pct"] = memoryAt10 > 0 ? 100.0 * (memoryEnd - memoryAt10) / memoryAt10 : 0.0;
}

BENCHMARK(BM_TrafficSoak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
