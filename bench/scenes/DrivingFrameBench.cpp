// One headless frame of the driving scene: the truck driving on the first region with
// its HUD, cameras, sounds and the manager, as a player has it a minute into a game.
// And the worst frame of a long drive by the keys along the region's roads, which takes in
// the periodic saves (every 10 s) and the keyboard adapter in every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/Map/RoadNetwork.h"
#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace {

double threadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The driving scene from an empty data folder, silent and with no advert over the HUD,
// its truck's engine running in gear; the folder goes with it.
struct DrivingScene {
    std::filesystem::path folder;
    std::unique_ptr<content::GameContent> content;
    std::unique_ptr<engine::World> world;
    game::CaminhaoMove* truck = nullptr;

    DrivingScene(const char* name, benchmark::State& state)
        : folder(std::filesystem::temp_directory_path() / name) {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        setenv("ALSOFT_DRIVERS", "none", 1);
        setenv("BOLEIA_ADS", "never", 1);
        std::filesystem::remove_all(folder);
        engine::DataFolder::set(folder);
        std::string error;
        content = content::GameContent::load(error);
        if (!content) {
            state.SkipWithError(error.c_str());
            return;
        }
        world = std::make_unique<engine::World>(1);
        content::registerScenes(*world, *content);
        world->scenes().loadScene("Principal");
        for (int i = 0; i < 10; ++i) world->frame(1.f / 60.f);
        truck = game::GameManager::instance->currentCaminhaoMove.get();
        truck->EngineOn = true;
        truck->MarchaAtual = game::Marchas::Frente;
    }
    ~DrivingScene() {
        world.reset();
        engine::finishFileWrites();
        engine::Log::setSink(nullptr);
        std::filesystem::remove_all(folder);
    }
};

// A driver at the keys following the road: W below `kmh`, D or A towards a point on its
// lane ahead, staying in the region it starts in where a junction gives the choice.
class KeyDriver {
public:
    static constexpr float kmh = 50.f;
    static constexpr float kReach = 18.f;     // m: closer than this, the next point is the aim
    static constexpr float kDeadAngle = 4.f;  // degrees of error left alone

    explicit KeyDriver(const game::CaminhaoMove& truck) : points_(content::mapRoadPoints()) {
        const engine::Transform& t = truck.transform();
        float best = 1e30f;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (points_[i].neighbours.empty()) continue;
            const engine::Vec3 along = points_[static_cast<std::size_t>(points_[i].neighbours.front())].position -
                                       points_[i].position;
            const float d = glm::length(points_[i].position - t.position());
            if (glm::dot(along, t.forward()) > 0.f && glm::dot(points_[i].position - t.position(), t.forward()) > 0.f &&
                d < best) {
                best = d;
                aim_ = static_cast<int>(i);
            }
        }
        region_ = content::mapNetwork().pointRegion(static_cast<std::size_t>(aim_));
    }

    void drive(engine::Input& input, const game::CaminhaoMove& truck) {
        const engine::Transform& t = truck.transform();
        if (glm::length(at(aim_) - t.position()) < kReach) aim_ = next(aim_);
        const engine::Vec3 to = at(aim_) - t.position(), f = t.forward();
        const float error = glm::degrees(std::atan2(f.z * to.x - f.x * to.z, f.x * to.x + f.z * to.z));
        input.setKey("W", truck.Velocity < kmh);
        input.setKey("D", error > kDeadAngle);
        input.setKey("A", error < -kDeadAngle);
    }

    // Whether the road led out of the region it started in (a region loads on the way).
    bool leftHome() const { return content::mapNetwork().pointRegion(static_cast<std::size_t>(aim_)) != region_; }

private:
    engine::Vec3 at(int i) const { return points_[static_cast<std::size_t>(i)].position; }
    // The straightest way on, in the same region if there is one.
    int next(int from) const {
        const auto& ways = points_[static_cast<std::size_t>(from)].neighbours;
        int best = ways.front();
        float bestScore = -1e30f;
        const engine::Vec3 heading = glm::normalize(at(from) - at(previous_ < 0 ? from : previous_) + engine::Vec3(1e-4f));
        for (int way : ways) {
            const bool home = content::mapNetwork().pointRegion(static_cast<std::size_t>(way)) == region_;
            const float score = glm::dot(glm::normalize(at(way) - at(from)), heading) + (home ? 10.f : 0.f);
            if (score > bestScore) {
                bestScore = score;
                best = way;
            }
        }
        previous_ = from;
        return best;
    }

    std::vector<game::Point> points_;
    int aim_ = 0;
    mutable int previous_ = -1;
    int region_ = 0;
};

void BM_DrivingSceneFrame(benchmark::State& state) {
    DrivingScene scene("boleia-bench-driving", state);
    if (!scene.truck) return;
    engine::World& world = *scene.world;
    game::CaminhaoMove& truck = *scene.truck;
    truck.ComandosMoveY = 1.f;
    for (int i = 0; i < 600; ++i) world.frame(1.f / 60.f);  // up to speed
    for (auto _ : state) world.frame(1.f / 60.f);
    state.counters["km/h"] = truck.Velocity;
}

// A bounded run: the truck drives straight and must still be on the region at the end.
BENCHMARK(BM_DrivingSceneFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// 10 000 frames (close to three minutes of play) at the keys, along the roads. Holding
// D from the start put the truck into the highway's guard rail within seconds, and the
// frames measured were a standing truck's.
void BM_DrivingByKeysWorstFrame(benchmark::State& state) {
    DrivingScene scene("boleia-bench-keys", state);
    if (!scene.truck) return;
    engine::World& world = *scene.world;
    game::CaminhaoMove& truck = *scene.truck;
    auto& input = world.module<engine::Input>();
    KeyDriver driver(truck);
    for (int i = 0; i < 300; ++i) {
        driver.drive(input, truck);
        world.frame(1.f / 60.f);
    }
    float slowest = 1e30f, distance = 0.f;
    double worstCpuOffCrossing = 0.0;
    std::size_t regions = world.scenes().loadedScenes().size();
    // Wall time takes in what the frame waits for (a disk flush); the main thread's
    // processor time is what the frame itself costs, whatever else the machine runs.
    double worstWall = 0.0, worstCpu = 0.0;
    for (auto _ : state) {
        driver.drive(input, truck);
        const engine::Vec3 before = truck.transform().position();
        const double cpu = threadCpuMicroseconds();
        const auto start = std::chrono::steady_clock::now();
        world.frame(1.f / 60.f);
        const auto wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start);
        worstWall = std::max(worstWall, wall.count());
        const double frameCpu = threadCpuMicroseconds() - cpu;
        worstCpu = std::max(worstCpu, frameCpu);
        // A region loading or unloading at a crossing is a frame of its own kind.
        const std::size_t now = world.scenes().loadedScenes().size();
        if (now == regions) worstCpuOffCrossing = std::max(worstCpuOffCrossing, frameCpu);
        regions = now;
        slowest = std::min(slowest, truck.Velocity);
        distance += glm::length(truck.transform().position() - before);
    }
    state.counters["worst_frame_us"] = worstWall;
    state.counters["worst_frame_cpu_us"] = worstCpu;
    state.counters["km/h"] = truck.Velocity;
    state.counters["slowest_km/h"] = slowest;
    state.counters["driven_m"] = distance;
    state.counters["crossed"] = driver.leftHome() ? 1 : 0;
    state.counters["worst_cpu_off_crossing_us"] = worstCpuOffCrossing;
}

BENCHMARK(BM_DrivingByKeysWorstFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
