#pragma once
// Reads one node of a content file, checking every value as it goes. A value that is
// missing, of the wrong type or out of its range throws a CatalogueError whose text
// names the file and the JSON pointer of the value, e.g.
//   "caminhao2.json: /slots/1/inicial: 5 is not below 3 (the parts of the slot)".
// Keys a node has but nobody read are errors too, so a misspelt key never goes unseen.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonReader {
public:
    // Parses the file; a missing file or a syntax error throws.
    static nlohmann::json parseFile(const std::filesystem::path& file);

    JsonReader(const nlohmann::json& node, std::string file, std::string pointer = "");

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    bool has(std::string_view key) const;
    std::vector<std::string> keys() const;

    int integer(std::string_view key, int min, int max);
    float number(std::string_view key, float min, float max);
    bool flag(std::string_view key);
    std::string text(std::string_view key);
    // One of `names`; the result is its index.
    int choice(std::string_view key, const std::vector<std::string_view>& names);
    JsonReader object(std::string_view key);
    // Calls `each` with every element of the array under `key`; at most `maxCount`.
    void array(std::string_view key, std::size_t maxCount,
               const std::function<void(JsonReader&, std::size_t)>& each);
    std::vector<std::string> texts(std::string_view key, std::size_t maxCount);
    // Exactly `count` numbers, each in [min, max] (a position, a size).
    std::vector<float> numbers(std::string_view key, std::size_t count, float min, float max);
    // A list of at most `maxCount` entries of three numbers each (a polyline).
    std::vector<std::array<float, 3>> triples(std::string_view key, std::size_t maxCount, float min, float max);
    // Throws unless every key of this object was read.
    void finish() const;

    [[noreturn]] void fail(std::string_view key, const std::string& what) const;

private:
    const nlohmann::json& value(std::string_view key);
    float checkedNumber(const nlohmann::json& v, const std::string& where, float min, float max) const;
    std::string at(std::string_view key) const;

    const nlohmann::json& node_;
    std::string file_;
    std::string pointer_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace content
