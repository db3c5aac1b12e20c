/*
 * Keeps the whole game store in one file and supplies a starting store when loading gives none.
 * LoadGame builds that store through SetKey and saves it before returning, so the next load can
 * find it.
 */
#include "game/Save/GameDatabase.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/Save/RecordFile.h"
#include "game/Save/SaveFile.h"

namespace game {

using engine::Log;

std::string GameDatabase::filePath() { return (engine::DataFolder::path() / "GameData.max").string(); }

GameData GameDatabase::LoadGame() {
    Log::info("<color=green>Loading!</color>");
    std::string path = filePath();
    if (auto loaded = SaveFile::load<GameData>(path, GameDataFile::read)) return std::move(*loaded);
    Log::error("Não tem save do jogo, criando um... " + path);
    GameData database;
    // Five new keys leave the version at 5 and the hash size at 7; their order here is the pair
    // order in the file.
    database.SetKey("Money", 25000);
    database.SetKey("Truck" + std::to_string(0), 1);
    database.SetKey("CurrentTruck", 0);
    database.SetKey("Player" + std::to_string(0), 1);
    database.SetKey("CurrentPlayer", 0);
    SaveGame(database);
    return database;
}

bool GameDatabase::SaveGame(const GameData& database) {
    Log::info("<color=green>Saving!</color>");
    return SaveFile::save(filePath(), GameDataFile::write(database));
}

}  // namespace game
