// The map's costs: building one region (what an exit's additive load does inside one
// frame), the frame hitch when the truck crosses a border, the memory with a region
// loaded, and one headless frame of driving through the densest town.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/Art/Textures.h"
#include "content/Map/RegionBuilder.h"
#include "content/Map/RoadNetwork.h"
#include "content/Scenes/GameContent.h"
#include "content/Scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/platform/DataFolder.h"
#include "game/Manager/GameManager.h"
#include "game/Save/PartesDatabase.h"
#include "game/Trucks/CaminhaoMove.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.f / 60.f;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Peak resident memory of the process so far, MB.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

struct Quiet {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "boleia-bench-map";
    Quiet() {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        setenv("ALSOFT_DRIVERS", "none", 1);
        std::filesystem::remove_all(folder);
        engine::DataFolder::set(folder);
        content::art::prepareTextures();
        content::art::texture(content::art::Surface::Grass);  // painted before anything is timed
    }
    ~Quiet() {
        engine::Log::setSink(nullptr);
        std::filesystem::remove_all(folder);
    }
};

const content::GameContent& gameContent() {
    static const auto content = [] {
        std::string error;
        auto c = content::GameContent::load(error);
        if (!c) std::abort();
        return c;
    }();
    return *content;
}

void BM_BuildRegion(benchmark::State& state) {
    Quiet quiet;
    const content::GameContent& content = gameContent();
    const int region = static_cast<int>(state.range(0));
    const content::RegionData& data = content.map->regions()[static_cast<std::size_t>(region)];
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::World world(1);
            world.scenes().registerScene(data.nome, data.indice, [&](engine::World& w) {
                content::buildRegion(w, *content.map, region, content.cidades);
            });
            world.scenes().loadScene(data.indice, engine::LoadSceneMode::Additive);
            state.ResumeTiming();
            world.frame(kFrame);  // builds and wakes the region
            world.frame(kFrame);  // its first physics step, with every collider in
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetLabel(data.nome);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_BuildRegion)->DenseRange(0, 4)->Iterations(5)->Unit(benchmark::kMillisecond);

// The driving scene with the truck at `record`'s pose, engine on, in gear.
struct Drive {
    engine::World world{1};
    game::CaminhaoMove* truck = nullptr;
    Drive(const engine::Vec3& at, float yaw, int region) {
        game::PartsData record;
        const engine::Quat q = engine::euler(0.f, yaw, 0.f);
        record.posX = at.x, record.posY = at.y, record.posZ = at.z;
        record.rotX = q.x, record.rotY = q.y, record.rotZ = q.z, record.rotW = q.w;
        record.lastSceneMap = region;
        game::PartesDatabase::SaveParts(record, 0);
        content::registerScenes(world, gameContent());
        world.scenes().loadScene("Principal");
        for (int i = 0; i < 10; ++i) world.frame(kFrame);
        truck = game::GameManager::instance->currentCaminhaoMove.get();
        truck->EngineOn = true;
        truck->MarchaAtual = game::Marchas::Frente;
        truck->ComandosMoveY = 1.f;
    }
    std::string region() {
        for (auto* s : world.scenes().loadedScenes())
            if (s->name() != "Principal") return s->name();
        return {};
    }
};

// From the start of Verde_4 east into Azul_5: the slowest frame around the crossing
// (the next region is built in it) against the usual frame.
void BM_CrossingHitch(benchmark::State& state) {
    Quiet quiet;
    const content::DropOffPoint& start = gameContent().inicio;
    for (auto _ : state) {
        Drive drive(start.posicao, start.rumo, start.regiao);
        double worst = 0.0, total = 0.0;
        int frames = 0;
        while (drive.region() == "Verde_4" && frames < 60 * 90) {
            const auto t0 = Clock::now();
            drive.world.frame(kFrame);
            const double t = ms(Clock::now() - t0);
            worst = std::max(worst, t), total += t, ++frames;
        }
        // The unload behind runs a frame later.
        for (int i = 0; i < 3; ++i) {
            const auto t0 = Clock::now();
            drive.world.frame(kFrame);
            worst = std::max(worst, ms(Clock::now() - t0));
        }
        state.counters["hitch_ms"] = worst;
        state.counters["frame_ms"] = total / std::max(frames, 1);
        state.counters["crossed"] = drive.region() == "Azul_5" ? 1 : 0;
        state.counters["peak_MB"] = peakMegabytes();
    }
}
BENCHMARK(BM_CrossingHitch)->Iterations(1)->Unit(benchmark::kMillisecond);

// Along the main street of Azul_5's town, the tallest and densest, among its buildings.
void BM_TownFrame(benchmark::State& state) {
    Quiet quiet;
    const content::RoadNetwork& map = *gameContent().map;
    const content::RegionData& azul = map.regions()[static_cast<std::size_t>(map.regionIndex(7))];
    const engine::Vec3 corner = azul.nos.front().posicao;  // the town's south-west corner
    Drive drive(corner + engine::Vec3(101.65f, 0.6f, 20.f), 0.f, 7);
    for (int i = 0; i < 120; ++i) drive.world.frame(kFrame);
    for (auto _ : state) drive.world.frame(kFrame);
    state.counters["km/h"] = drive.truck->Velocity;
}
BENCHMARK(BM_TownFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
