#pragma once
// Loads and saves the game store, "GameData.max" in the data folder.
#include <string>

#include "game/Save/GameData.h"

namespace game {

class GameDatabase {
public:
    static std::string filePath();
    // A missing or unreadable store is created with the starting money and truck 0, and saved.
    static GameData LoadGame();
    static bool SaveGame(const GameData& database);
};

}  // namespace game
