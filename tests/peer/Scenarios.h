#pragma once
// Record contents built exactly as Scenarios.cs builds them for the .NET peer.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/Save/AccessoriesData.h"
#include "game/Save/GameData.h"
#include "game/Save/PartsData.h"

namespace boleia::testing {

using SaveRecord = std::variant<game::GameData, game::PartsData, game::AccessoriesData>;

const std::vector<std::string>& scenarioNames();
SaveRecord buildScenario(std::string_view name);

// Our writer's bytes for the record, and our reader's record from bytes of the same kind.
std::string writeRecord(const SaveRecord& record);
std::optional<SaveRecord> readRecordLike(const SaveRecord& kind, std::string_view bytes);

}  // namespace boleia::testing
