#pragma once
// The saved record of one driver character's accessories. Members in file order.
#include <array>
#include <cstdint>

namespace game {

struct AccessoriesData {
    // [slot][item][variant] owned; slot is an accessory slot's save index.
    std::array<std::array<std::array<bool, 16>, 16>, 8> accessories{};
    std::array<std::int32_t, 16> accessoryOn;      // item worn in each slot; -1 = none
    std::array<std::int32_t, 16> accessoryVarOn{};  // variant of the item worn

    AccessoriesData();
    bool operator==(const AccessoriesData&) const = default;
};

}  // namespace game
