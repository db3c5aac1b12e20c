#pragma once
// Loads and saves truck records, "PDB<ID>.max" in the data folder.
#include <cstdint>
#include <optional>

#include "game/Save/PartsData.h"

namespace game {

class PartesDatabase {
public:
    // nullopt when the truck has no readable record; the caller creates one.
    static std::optional<PartsData> LoadParts(std::int32_t id);
    static bool SaveParts(const PartsData& Database, std::int32_t id);
    // The save made during play: the record is encoded now, the file written off the
    // frame by the engine's writer thread (which logs a failure).
    static void SavePartsLater(const PartsData& Database, std::int32_t id);
};

}  // namespace game
