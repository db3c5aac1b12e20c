/*
 * Turns JSON nodes into checked C++ values, throwing at the first one that breaks a rule. The
 * typed getters fetch through value(), which also records the key in read_; finish() then compares
 * that record with the keys the node has. object() and array() make child readers that carry the
 * file name and a longer pointer, so an error deep in a document still says where it is. Each
 * reader keeps its own record, so finish() on a parent says nothing about the keys inside its
 * children.
 */
#include "content/Data/JsonReader.h"

#include <fstream>
#include <sstream>

namespace content {

namespace {

// Streams print short numbers, 0.5 as "0.5", where std::to_string would give "0.500000".
std::string show(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

nlohmann::json JsonReader::parseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string name = file.filename().string();
    // Tested before parsing, so a file that cannot be opened is reported as such, with its full
    // path, and not as a syntax error.
    if (!in) throw CatalogueError(file.string() + ": cannot be read");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw CatalogueError(name + ": not valid JSON: " + e.what());
    }
}

// Only a reference to the node is kept, so the parsed document must outlive this reader and the
// child readers made from it. An empty pointer means the root, shown as "/" in errors.
JsonReader::JsonReader(const nlohmann::json& node, std::string file, std::string pointer)
    : node_(node), file_(std::move(file)), pointer_(std::move(pointer)) {
    if (!node_.is_object()) throw CatalogueError(file_ + ": " + (pointer_.empty() ? "/" : pointer_) + ": is not an object");
}

std::string JsonReader::at(std::string_view key) const { return pointer_ + "/" + std::string(key); }

// An empty key blames the node itself instead of one of its values.
void JsonReader::fail(std::string_view key, const std::string& what) const {
    throw CatalogueError(file_ + ": " + (key.empty() ? (pointer_.empty() ? "/" : pointer_) : at(key)) + ": " + what);
}

// Does not count as reading the key: an optional key found here must still be fetched, or finish()
// rejects it.
bool JsonReader::has(std::string_view key) const { return node_.contains(key); }

std::vector<std::string> JsonReader::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, unused] : node_.items()) out.push_back(key);
    return out;
}

std::vector<std::string> JsonReader::texts(std::string_view key, std::size_t maxCount) {
    const nlohmann::json& v = value(key);
    if (!v.is_array()) fail(key, "is not a list");
    if (v.size() > maxCount)
        fail(key, "has " + std::to_string(v.size()) + " entries, more than " + std::to_string(maxCount));
    std::vector<std::string> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) throw CatalogueError(file_ + ": " + at(key) + "/" + std::to_string(i) + ": is not a text");
        out.push_back(v[i].get<std::string>());
    }
    return out;
}

// For list elements, which have no key of their own: the caller passes the whole place as text,
// such as the file, then "/cor/2" for the third number under "cor".
float JsonReader::checkedNumber(const nlohmann::json& v, const std::string& where, float min, float max) const {
    if (!v.is_number()) throw CatalogueError(where + ": is not a number");
    // The range is checked in double, before the narrowing, so a value just over max cannot round
    // down to it and pass.
    const double n = v.get<double>();
    if (n < min || n > max)
        throw CatalogueError(where + ": " + std::to_string(n) + " is outside " + std::to_string(min) + " to " +
                             std::to_string(max));
    return static_cast<float>(n);
}

std::vector<float> JsonReader::numbers(std::string_view key, std::size_t count, float min, float max) {
    const nlohmann::json& v = value(key);
    // A wrong length is an error, never padded or cut, so callers may index the result up to count
    // - 1 without checking.
    if (!v.is_array() || v.size() != count) fail(key, "is not a list of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(checkedNumber(v[i], file_ + ": " + at(key) + "/" + std::to_string(i), min, max));
    return out;
}

std::vector<std::array<float, 3>> JsonReader::triples(std::string_view key, std::size_t maxCount, float min,
                                                      float max) {
    const nlohmann::json& v = value(key);
    if (!v.is_array()) fail(key, "is not a list");
    if (v.size() > maxCount)
        fail(key, "has " + std::to_string(v.size()) + " entries, more than " + std::to_string(maxCount));
    std::vector<std::array<float, 3>> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string where = file_ + ": " + at(key) + "/" + std::to_string(i);
        if (!v[i].is_array() || v[i].size() != 3) throw CatalogueError(where + ": is not a list of 3 numbers");
        out.push_back({checkedNumber(v[i][0], where + "/0", min, max), checkedNumber(v[i][1], where + "/1", min, max),
                       checkedNumber(v[i][2], where + "/2", min, max)});
    }
    return out;
}

// The getters all come through here, which is what makes finish() work. The key is recorded before
// its type is checked; that does no harm, since a wrong type throws anyway.
const nlohmann::json& JsonReader::value(std::string_view key) {
    const auto found = node_.find(key);
    if (found == node_.end()) fail(key, "is missing");
    read_.emplace(key);
    return *found;
}

int JsonReader::integer(std::string_view key, int min, int max) {
    const nlohmann::json& v = value(key);
    // Judges how the number is written: 3 passes but 3.0 is refused, as the parser stores it as
    // floating point.
    if (!v.is_number_integer()) fail(key, "is not a whole number");
    // Read wider than int so that 3000000000 fails the range check instead of being cut to some
    // other number.
    const auto n = v.get<long long>();
    if (n < min || n > max)
        fail(key, std::to_string(n) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(n);
}

float JsonReader::number(std::string_view key, float min, float max) {
    const nlohmann::json& v = value(key);
    if (!v.is_number()) fail(key, "is not a number");
    const auto n = v.get<double>();
    if (!(n >= min && n <= max)) fail(key, show(static_cast<float>(n)) + " is outside " + show(min) + " to " + show(max));
    return static_cast<float>(n);
}

bool JsonReader::flag(std::string_view key) {
    const nlohmann::json& v = value(key);
    if (!v.is_boolean()) fail(key, "is not true or false");
    return v.get<bool>();
}

std::string JsonReader::text(std::string_view key) {
    const nlohmann::json& v = value(key);
    if (!v.is_string()) fail(key, "is not a text");
    return v.get<std::string>();
}

// The index is often cast to an enum, so names must stand in the enum's order. The match is exact,
// including case, and an unknown text fails with the list of accepted names.
int JsonReader::choice(std::string_view key, const std::vector<std::string_view>& names) {
    const std::string t = text(key);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == t) return static_cast<int>(i);
    std::string list;
    for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    fail(key, "\"" + t + "\" is none of " + list);
}

JsonReader JsonReader::object(std::string_view key) {
    const nlohmann::json& v = value(key);
    if (!v.is_object()) fail(key, "is not an object");
    // The caller must call finish() on the returned reader; unlike array(), nothing here does it.
    return JsonReader(v, file_, at(key));
}

void JsonReader::array(std::string_view key, std::size_t maxCount,
                       const std::function<void(JsonReader&, std::size_t)>& each) {
    const nlohmann::json& v = value(key);
    if (!v.is_array()) fail(key, "is not a list");
    if (v.size() > maxCount)
        fail(key, "has " + std::to_string(v.size()) + " entries, more than " + std::to_string(maxCount));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string place = at(key) + "/" + std::to_string(i);
        if (!v[i].is_object()) throw CatalogueError(file_ + ": " + place + ": is not an object");
        // The reader lives for one turn of the loop, so the callback must not keep a reference to
        // it.
        JsonReader element(v[i], file_, place);
        each(element, i);
        // Runs after the callback, which must therefore have read every key of the element, even
        // those it has no use for.
        element.finish();
    }
}

void JsonReader::finish() const {
    for (const auto& [key, unused] : node_.items())
        if (!read_.contains(key)) fail(key, "is not a known key");
}

}  // namespace content
