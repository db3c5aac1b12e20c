#pragma once
// A save record in the binary record format: the root class `Record::kClass` with the
// members of `Record::members()`, in that order, each of the type its C++ type gives
// (FileCodec.h). Reading is strict: the class, every member name and type, and every
// array's lengths must be exactly these, or the file is unreadable.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/serialization/Graph.h"
#include "game/Save/AccessoriesData.h"
#include "game/Save/GameData.h"
#include "game/Save/PartsData.h"

namespace game {

template <class Record>
class RecordFile {
public:
    static std::string write(const Record& record);
    // nullopt, and why in `error`, unless the bytes are exactly a record of this class.
    static std::optional<Record> read(std::string_view bytes, std::string* error = nullptr);
    static std::optional<Record> fromGraph(const engine::nrbf::Graph& graph, std::string* error = nullptr);
};

using GameDataFile = RecordFile<GameData>;
using PartsDataFile = RecordFile<PartsData>;
using AccessoriesDataFile = RecordFile<AccessoriesData>;

// Any one of the save records, for the tools that take whichever a file holds.
using SaveRecord = std::variant<GameData, PartsData, AccessoriesData>;

}  // namespace game
