#pragma once
// Loads and saves driver characters' accessory records, "ADB<id>.max" in the data folder.
#include <cstdint>
#include <optional>

#include "game/Save/AccessoriesData.h"

namespace game {

class AccessoriesDatabase {
public:
    // nullopt when the character has no readable record; the caller creates one.
    static std::optional<AccessoriesData> LoadAccessories(std::int32_t id);
    static bool SaveAccessories(const AccessoriesData& Database, std::int32_t id);
};

}  // namespace game
