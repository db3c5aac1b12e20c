#pragma once
// The save records as JSON objects, the form boleia-save prints and reads:
//   {"class": "GameData", "data": [["Money", 25000], ...]}          pairs in file order
//   {"class": "PartsData", "partes": [[16 booleans] x 16], ...}       every member by name, in order
//   {"class": "AccessoriesData", "accessories": [[[16] x 16] x 8], "accessoryOn": [...], ...}
// The members are those of each record's table, by name, in file order. Floats are
// written as the shortest decimal that reads back to the same float.
#include <stdexcept>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "game/Save/RecordFile.h"

namespace boleia::save {

using Record = game::SaveRecord;
using Json = nlohmann::ordered_json;

// Says what is wrong with a JSON object, or a record that JSON cannot show.
struct BadRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Json toJson(const Record& record);
Record fromJson(const Json& json);

}  // namespace boleia::save
