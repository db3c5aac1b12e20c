/*
 * Maps a truck's id to its own file, so id 2 uses "PDB2.max", and moves PartsData between that
 * file and memory through PartsDataFile. Loading logs a missing result but creates nothing.
 * SaveParts returns the outcome of the write, while SavePartsLater returns nothing.
 */
#include "game/Save/PartesDatabase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/Save/RecordFile.h"
#include "game/Save/SaveFile.h"

namespace game {
namespace {

std::filesystem::path pathOf(std::int32_t id) {
    return engine::DataFolder::path() / ("PDB" + std::to_string(id) + ".max");
}

}  // namespace

std::optional<PartsData> PartesDatabase::LoadParts(std::int32_t id) {
    std::filesystem::path path = pathOf(id);
    auto loaded = SaveFile::load<PartsData>(path, PartsDataFile::read);
    if (!loaded) engine::Log::error("Não tem save de partes, criando um... " + path.string());
    return loaded;
}

bool PartesDatabase::SaveParts(const PartsData& Database, std::int32_t id) {
    return SaveFile::save(pathOf(id), PartsDataFile::write(Database));
}

void PartesDatabase::SavePartsLater(const PartsData& Database, std::int32_t id) {
    // The writer is given finished bytes, not the record, so the caller may change the record once
    // this returns.
    engine::writeFileLater(pathOf(id), PartsDataFile::write(Database));
}

}  // namespace game
