/*
 * Ties a character's number to its record file, leaving the file handling to SaveFile and the byte
 * format to AccessoriesDataFile.
 */
#include "game/Save/AccessoriesDatabase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/Save/RecordFile.h"
#include "game/Save/SaveFile.h"

namespace game {
namespace {

// Loading and saving both take the path from here, so they agree on the file: id 3 gives ADB3.max.
std::filesystem::path pathOf(std::int32_t id) {
    return engine::DataFolder::path() / ("ADB" + std::to_string(id) + ".max");
}

}  // namespace

std::optional<AccessoriesData> AccessoriesDatabase::LoadAccessories(std::int32_t id) {
    std::filesystem::path path = pathOf(id);
    auto loaded = SaveFile::load<AccessoriesData>(path, AccessoriesDataFile::read);
    // Logged on any failed load; the empty result tells LoadAccessories::awake to build a record
    // from the defaults.
    if (!loaded) engine::Log::error("Não tem save de acessórios, criando um... " + path.string());
    return loaded;
}

bool AccessoriesDatabase::SaveAccessories(const AccessoriesData& Database, std::int32_t id) {
    return SaveFile::save(pathOf(id), AccessoriesDataFile::write(Database));
}

}  // namespace game
