#pragma once
// The saved record of one driver character's accessories. A new member is declared
// here and added to `members()` at its place in the file.
#include <array>
#include <cstdint>
#include <tuple>

#include "game/Save/RecordMember.h"

namespace game {

struct AccessoriesData {
    // [slot][item][variant] owned; slot is an accessory slot's save index.
    std::array<std::array<std::array<bool, 16>, 16>, 8> accessories{};
    std::array<std::int32_t, 16> accessoryOn;      // item worn in each slot; -1 = none
    std::array<std::int32_t, 16> accessoryVarOn{};  // variant of the item worn

    AccessoriesData();
    bool operator==(const AccessoriesData&) const = default;

    static constexpr const char* kClass = "AccessoriesData";
    static constexpr auto members() {
        using A = AccessoriesData;
        return std::tuple{member("accessories", &A::accessories), member("accessoryOn", &A::accessoryOn),
                          member("accessoryVarOn", &A::accessoryVarOn)};
    }
};

}  // namespace game
