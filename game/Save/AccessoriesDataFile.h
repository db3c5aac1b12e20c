#pragma once
// AccessoriesData in the binary record format: the root class "AccessoriesData" with
// its three members in declaration order.
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Graph.h"
#include "game/Save/AccessoriesData.h"

namespace game {

class AccessoriesDataFile {
public:
    static std::string write(const AccessoriesData& record);
    // nullopt, and why in `error`, unless the bytes are exactly an AccessoriesData record.
    static std::optional<AccessoriesData> read(std::string_view bytes, std::string* error = nullptr);
    static std::optional<AccessoriesData> fromGraph(const engine::nrbf::Graph& graph, std::string* error = nullptr);
};

}  // namespace game
