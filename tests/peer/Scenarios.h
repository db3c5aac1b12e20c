#pragma once
// Record contents the tests, the benchmark and the .NET peer share: the peer builds
// each from its recipe.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Save/RecordFile.h"

namespace boleia::testing {

using game::SaveRecord;

// A change to the game store: a key set to a value, or removed.
struct StoreChange {
    std::string key;
    std::optional<std::int32_t> value;
};

const std::vector<std::string>& scenarioNames();
SaveRecord buildScenario(std::string_view name);
// What the peer reads to build the same record: the class on the first line, then one
// member a line as `describe` writes it; the store as its changes in order
// ("data set KEY VALUE", "data remove KEY"), so its dictionary counts them as ours does.
std::string peerRecipe(std::string_view name);

// Our writer's bytes for the record, and our reader's record from bytes of the same kind.
std::string writeRecord(const SaveRecord& record);
std::optional<SaveRecord> readRecordLike(const SaveRecord& kind, std::string_view bytes);

}  // namespace boleia::testing
