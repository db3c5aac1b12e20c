/*
 * Gives the game keyed access to the store's IntDictionary and logs the outcome of its calls. The
 * three lookups share IntDictionary::find and differ only in how they report a missing key; none
 * of them changes the store. The pointer from find leads into the dictionary's own pairs, so its
 * value is copied out at once and the pointer is not kept.
 */
#include "game/Save/GameData.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

using engine::Log;

std::int32_t GameData::GetKey(std::string_view key) const {
    if (const std::int32_t* value = data.find(key)) {
        Log::info("<color=green>Getting (" + std::to_string(*value) + ") from key " + std::string(key) + "!</color>");
        return *value;
    }
    Log::info("<color=green>Getting 0 from key " + std::string(key) + "!</color>");
    return 0;
}

// A literal 0 as the second argument picks this overload, since an integer match beats a
// conversion to a null pointer.
std::int32_t GameData::GetKey(std::string_view key, std::int32_t defaultValue) const {
    if (const std::int32_t* value = data.find(key)) {
        Log::info("<color=green>Getting (" + std::to_string(*value) + ") from  key " + std::string(key) + "!</color>");
        return *value;
    }
    Log::info("<color=green>Getting default value (" + std::to_string(defaultValue) + ") from key " +
              std::string(key) + "!</color>");
    return defaultValue;
}

// Lets a caller tell a stored 0 from a missing key. `value` is written in both cases, so it must
// not be null.
bool GameData::GetKey(std::string_view key, std::int32_t* value) const {
    Log::info("<color=green>Getting key " + std::string(key) + "!</color>");
    const std::int32_t* found = data.find(key);
    *value = found ? *found : 0;
    return found != nullptr;
}

void GameData::SetKey(std::string_view key, std::int32_t value) {
    // Looked up before the change, because after it the key would be present either way.
    if (data.find(key))
        Log::info("<color=blue>Setting (" + std::to_string(value) + ") to key " + std::string(key) + "!</color>");
    else
        Log::info("<color=blue>Adding (" + std::to_string(value) + ") and set the new key " + std::string(key) +
                  "!</color>");
    // Raises the dictionary's version even when the value stays the same.
    data.set(key, value);
}

void GameData::RemoveKey(std::string_view key) {
    if (data.remove(key)) Log::info("<color=red>Removing the key " + std::string(key) + "!</color>");
    else Log::info("<color=red>No key to remove: " + std::string(key) + "!</color>");
}

}  // namespace game
