// Loading and saving each save record in memory, on the same content the .NET peer
// writes; `mono SaveTiming.exe fuzz/corpus/*-edited.max` times Mono's formatter on them.
#include <benchmark/benchmark.h>

#include "game/Save/RecordFile.h"
#include "tests/peer/Scenarios.h"

namespace {

// Times writing and reading for three record types through one pair of templates. Each benchmark
// names a file class, its record type and a scenario. The scenario is built once before the loop,
// so its construction stays out of the timing and every iteration works on the same content.
template <class File, class Record>
void save(benchmark::State& state, const char* scenario) {
    Record record = std::get<Record>(boleia::testing::buildScenario(scenario));
    for (auto _ : state) benchmark::DoNotOptimize(File::write(record));
}

template <class File, class Record>
void load(benchmark::State& state, const char* scenario) {
    // The bytes come from the same File class's write, so a load run depends on write working and
    // also checks that read accepts its output.
    std::string bytes = File::write(std::get<Record>(boleia::testing::buildScenario(scenario)));
    for (auto _ : state) {
        auto record = File::read(bytes);
        if (!record) state.SkipWithError("unreadable");
        benchmark::DoNotOptimize(record);
    }
}

using game::AccessoriesData;
using game::AccessoriesDataFile;
using game::GameData;
using game::GameDataFile;
using game::PartsData;
using game::PartsDataFile;

// The record type has to be the one the named scenario holds, because std::get picks it out by
// type.
void GameDataSave(benchmark::State& s) { save<GameDataFile, GameData>(s, "game-edited"); }
void GameDataLoad(benchmark::State& s) { load<GameDataFile, GameData>(s, "game-edited"); }
void PartsDataSave(benchmark::State& s) { save<PartsDataFile, PartsData>(s, "parts-edited"); }
void PartsDataLoad(benchmark::State& s) { load<PartsDataFile, PartsData>(s, "parts-edited"); }
void AccessoriesDataSave(benchmark::State& s) { save<AccessoriesDataFile, AccessoriesData>(s, "accessories-edited"); }
void AccessoriesDataLoad(benchmark::State& s) { load<AccessoriesDataFile, AccessoriesData>(s, "accessories-edited"); }

BENCHMARK(GameDataSave);
BENCHMARK(GameDataLoad);
BENCHMARK(PartsDataSave);
BENCHMARK(PartsDataLoad);
BENCHMARK(AccessoriesDataSave);
BENCHMARK(AccessoriesDataLoad);

}  // namespace

BENCHMARK_MAIN();
