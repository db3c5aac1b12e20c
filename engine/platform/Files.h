#pragma once
// Whole-file reads and crash-safe writes for save files and the settings store.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Writes a temporary file beside `path`, flushes it to disk and renames it over
// `path`, so an interrupted write leaves the previous content whole. On failure
// the temporary file is removed and `error` says why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Renames an unreadable file to "<name>.corrupt-<UTC timestamp>" and returns the
// new path, or nothing if it could not be moved.
std::optional<std::filesystem::path> moveAsideCorrupt(const std::filesystem::path& path);

namespace testing {
// Makes every atomic write fail after `bytes` bytes of its temporary file, as if
// the process died there; nullopt restores normal writes.
void failWritesAfter(std::optional<std::size_t> bytes);
}  // namespace testing

}  // namespace engine
