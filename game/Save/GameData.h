#pragma once
// The game store: money, trucks owned, the truck and driver in use and the menu
// settings, as text keys with Int32 values. Every read and write is logged.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "game/Save/IntDictionary.h"
#include "game/Save/RecordMember.h"

namespace game {

class GameData {
public:
    IntDictionary data;

    // 0 when absent.
    std::int32_t GetKey(std::string_view key) const;
    // `defaultValue` when absent; never adds the key.
    std::int32_t GetKey(std::string_view key, std::int32_t defaultValue) const;
    // Whether the key is present; `*value` gets its value, or 0.
    bool GetKey(std::string_view key, std::int32_t* value) const;
    void SetKey(std::string_view key, std::int32_t value);
    void RemoveKey(std::string_view key);

    bool operator==(const GameData&) const = default;

    // Its one member, written as the system library writes a Dictionary<string, int>.
    static constexpr const char* kClass = "GameData";
    static constexpr auto members() { return std::tuple{member("data", &GameData::data)}; }
};

}  // namespace game
