#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
    std::optional<std::uint64_t> frames;  // run this many frames, then quit
    std::optional<double> seconds;        // run this long in game-clock time, then quit
    std::optional<std::filesystem::path> script;
    int windowWidth = 1280, windowHeight = 720;
    bool help = false;
};

// Reads the command line; on a bad argument returns nothing and says why in `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
extern const char* const kUsage;

}  // namespace app
