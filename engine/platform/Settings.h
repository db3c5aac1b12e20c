#pragma once
// The small persistent key-value settings store: integers, floats and strings by key,
// kept in "settings.json" in the data folder. Every write replaces the file whole
// through a temporary file; an unreadable file is moved aside and the store starts
// empty. A key holds one type at a time; reading it as another type gives the default.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static int getInt(std::string_view key, int defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.f);
    static std::string getString(std::string_view key, std::string_view defaultValue = {});
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);

    // Forgets what is in memory and reads the store of the current data folder again.
    static void reload();
    static std::filesystem::path file();
};

}  // namespace engine
