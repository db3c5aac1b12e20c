#pragma once
// PartsData in the binary record format: the root class "PartsData" with its 28
// members in declaration order.
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Graph.h"
#include "game/Save/PartsData.h"

namespace game {

class PartsDataFile {
public:
    static std::string write(const PartsData& record);
    // nullopt, and why in `error`, unless the bytes are exactly a PartsData record.
    static std::optional<PartsData> read(std::string_view bytes, std::string* error = nullptr);
    static std::optional<PartsData> fromGraph(const engine::nrbf::Graph& graph, std::string* error = nullptr);
};

}  // namespace game
