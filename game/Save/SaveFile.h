#pragma once
// Loading and saving one save file without ever losing the player's data: an
// unreadable file is moved aside, not overwritten, and every save replaces the old
// file only once the new one is whole on disk.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace game {

class SaveFile {
public:
    // The record at `path`, or nullopt if there is none or it cannot be read; an
    // unreadable file is moved aside first and the log says where it went.
    template <class Record>
    static std::optional<Record> load(const std::filesystem::path& path,
                                      std::optional<Record> (*read)(std::string_view, std::string*)) {
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) return std::nullopt;
        std::string why = "the file cannot be read";
        if (auto bytes = engine::readFile(path))
            if (auto record = read(*bytes, &why)) return record;
        moveAside(path, why);
        return std::nullopt;
    }

    // False, with an error line in the log, if the file could not be replaced.
    static bool save(const std::filesystem::path& path, std::string_view bytes);

private:
    static void moveAside(const std::filesystem::path& path, const std::string& why);
};

}  // namespace game
