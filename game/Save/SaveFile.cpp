/*
 * Reports the outcome of the two file operations behind SaveFile, an atomic write and moving an
 * unreadable file aside, in the log.
 */
#include "game/Save/SaveFile.h"

#include "engine/core/Log.h"

namespace game {

bool SaveFile::save(const std::filesystem::path& path, std::string_view bytes) {
    std::string error;
    if (engine::writeFileAtomically(path, bytes, &error)) return true;
    engine::Log::error("Não foi possível salvar " + path.string() + ": " + error);
    return false;
}

void SaveFile::moveAside(const std::filesystem::path& path, const std::string& why) {
    // The target is empty when the move failed; the log then gives only the original path.
    if (auto target = engine::moveAsideCorrupt(path))
        engine::Log::error("Save ilegível (" + why + "): " + path.string() + " movido para " + target->string());
    else
        engine::Log::error("Save ilegível (" + why + ") e não foi possível movê-lo: " + path.string());
}

}  // namespace game
