#pragma once
// GameData in the binary record format: the root class "GameData" with one member,
// a .NET Dictionary<string, int> written as the system library writes it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Graph.h"
#include "game/Save/GameData.h"

namespace game {

class GameDataFile {
public:
    static std::string write(const GameData& record);
    // nullopt, and why in `error`, unless the bytes are exactly a GameData record.
    static std::optional<GameData> read(std::string_view bytes, std::string* error = nullptr);
    static std::optional<GameData> fromGraph(const engine::nrbf::Graph& graph, std::string* error = nullptr);
};

}  // namespace game
