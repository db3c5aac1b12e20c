/*
 * Keeps one folder for the whole process, held in chosen(). path() settles on the platform default
 * at first use, so an explicit set() belongs before the first read or write.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::platformDefault() {
    // An empty variable counts as unset, so the search moves on to the next candidate.
    if (const char* dir = std::getenv("BOLEIA_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "boleia";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "boleia";
    return std::filesystem::current_path() / "boleia-data";
}

const std::filesystem::path& DataFolder::path() {
    if (!chosen()) set(platformDefault());
    return *chosen();
}

void DataFolder::set(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    chosen() = folder;
}

}  // namespace engine
