#pragma once
// Whole-file reads and crash-safe writes for save files and the settings store, now or
// on a writer thread.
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

// Queues an atomic write, as writeFileAtomically, for a writer thread and returns at
// once: for saves made during play. Queued writes land in the order queued; a newer
// write to a path replaces one still waiting for it, so the last state wins. A failure
// is logged. Every read, write or move here waits for the queue first, and the queue is
// emptied before the process exits.
void writeFileLater(const std::filesystem::path& path, std::string bytes);
// Waits until every queued write has landed or failed.
void finishFileWrites();

// Renames an unreadable file to "<name>.corrupt-<UTC timestamp>" and returns the
// new path, or nothing if it could not be moved.
std::optional<std::filesystem::path> moveAsideCorrupt(const std::filesystem::path& path);

namespace testing {
// Makes every atomic write fail after `bytes` bytes of its temporary file, as if
// the process died there; nullopt restores normal writes.
void failWritesAfter(std::optional<std::size_t> bytes);
}  // namespace testing

}  // namespace engine
