#pragma once
// The persistent data folder where save files and the settings store live.
// Chosen once at start-up: --data-dir, else $BOLEIA_DATA_DIR, else the per-user folder.
#include <filesystem>
#include <optional>

namespace engine {

class DataFolder {
public:
    static const std::filesystem::path& path();
    // Creates the folder if needed.
    static void set(const std::filesystem::path& folder);
    // The folder the platform would pick with no explicit choice.
    static std::filesystem::path platformDefault();
};

}  // namespace engine
