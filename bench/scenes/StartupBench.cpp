// From starting the game's process to its first menu frame: the catalogue and map
// data read, the menu scene built with the showroom truck and its first frame run. The
// real program is started with a script whose first line prints the state, which the
// runner does right after that first frame; the clock stops when the line arrives.
// Headless (target 0.3 s) and with a window (SDL's offscreen driver where there is no
// display); a first start on an empty data folder, which writes the saves, and a later one.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Seconds from the spawn to the first state line, or none when the game did not get there.
std::optional<double> timeToFirstFrame(const fs::path& data, const fs::path& script, bool windowed) {
    std::vector<std::string> args{BOLEIA_GAME, "--data-dir", data.string(), "--script", script.string()};
    if (windowed) args.insert(args.end(), {"--window", "1280x720"});
    else args.push_back("--headless");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_addclose(&files, out[0]);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, BOLEIA_GAME, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(out[1]);
    std::optional<double> seconds;
    if (spawned == 0) {
        char c = 0;
        while (read(out[0], &c, 1) == 1)
            if (c == '\n') {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        while (read(out[0], &c, 1) == 1) {
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds.reset();
    }
    close(out[0]);
    return seconds;
}

void startToFirstMenuFrame(benchmark::State& state, bool windowed, bool firstStart) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const fs::path folder = fs::temp_directory_path() / "boleia-bench-startup";
    const fs::path data = folder / "data", script = folder / "first_frame.txt";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(script) << "print scenes\nquit\n";
    if (!firstStart) timeToFirstFrame(data, script, windowed);
    for (auto _ : state) {
        if (firstStart) fs::remove_all(data);
        const auto seconds = timeToFirstFrame(data, script, windowed);
        if (!seconds) {
            state.SkipWithError("the game did not reach its first frame");
            break;
        }
        state.SetIterationTime(*seconds);
    }
    fs::remove_all(folder);
}

void BM_StartToMenuHeadlessFirstStart(benchmark::State& s) { startToFirstMenuFrame(s, false, true); }
void BM_StartToMenuHeadless(benchmark::State& s) { startToFirstMenuFrame(s, false, false); }
void BM_StartToMenuWindowed(benchmark::State& s) { startToFirstMenuFrame(s, true, false); }

BENCHMARK(BM_StartToMenuHeadlessFirstStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_StartToMenuHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_StartToMenuWindowed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
