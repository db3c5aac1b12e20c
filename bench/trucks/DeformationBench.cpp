// The body of the heaviest truck in the catalogue: one denting knock at its nose (every
// listed panel visited, the dented ones written back with normals and bounds), and one
// frame of a repair. A dent must cost a phone no dropped frame: under 2 ms here.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/Trucks/TruckCatalogue.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Trucks/Tuning/MeshesDeformation.h"
#include "tests/support/TempDataFolder.h"

namespace {

struct HeaviestTruck {
    HeaviestTruck() {
        std::string error;
        catalogue = content::TruckCatalogue::load(content::TruckCatalogue::defaultFolder(), error);
        int heaviest = 0;
        for (int id = 0; id < static_cast<int>(catalogue->trucks().size()); ++id)
            if (catalogue->setup(id).massa > catalogue->setup(heaviest).massa) heaviest = id;
        engine::GameObject& truck = world.instantiate(*catalogue->trucks()[static_cast<std::size_t>(heaviest)]->truckComplete);
        world.frame(1.f / 60.f);
        deformation = truck.getComponent<game::MeshesDeformation>();
        knock.relativeVelocity = truck.transform().forward() * (-40.f / 3.6f);
        knock.contacts.push_back({truck.transform().transformPoint({0.3f, 1.0f, 2.5f}), -truck.transform().forward(), 0.f});
        for (const auto& panel : deformation->meshFilters) vertices += panel->mesh()->vertices().size();
    }

    boleia::testing::TempDataFolder folder;
    std::unique_ptr<content::TruckCatalogue> catalogue;
    engine::World world;
    game::MeshesDeformation* deformation = nullptr;
    engine::Collision knock;
    std::size_t vertices = 0;
};

void BM_DentOnTheHeaviestTruck(benchmark::State& state) {
    HeaviestTruck truck;
    for (auto _ : state) {
        truck.deformation->nextTimeDeform = -1.f;  // past the delay every time
        truck.deformation->onCollisionEnter(truck.knock);
    }
    state.counters["panels"] = static_cast<double>(truck.deformation->meshFilters.size());
    state.counters["vertices"] = static_cast<double>(truck.vertices);
}

void BM_RepairFrameOnTheHeaviestTruck(benchmark::State& state) {
    HeaviestTruck truck;
    truck.deformation->onCollisionEnter(truck.knock);
    for (auto _ : state) {
        truck.deformation->isRepairing = true;
        truck.deformation->isRepaired = false;
        truck.deformation->RestoreMesh();
    }
    state.counters["vertices"] = static_cast<double>(truck.vertices);
}

BENCHMARK(BM_DentOnTheHeaviestTruck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepairFrameOnTheHeaviestTruck)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
