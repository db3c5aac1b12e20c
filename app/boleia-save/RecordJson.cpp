/*
 * Converts save records to JSON and back, with the same member table driving both directions.
 * toJson visits the variant, and recordJson picks a valueJson overload for each member. fromJson
 * reads the class name, fromJsonOfClass finds the record type with that name, and recordFromJson
 * checks the member names before readValue overloads fill the record. A value of the wrong shape
 * throws BadRecord with the path to it, so no partly read record is returned.
 */
#include "RecordJson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>

namespace boleia::save {
namespace {

using game::forEachMember;

// Goes through text because widening the float directly would show its rounding: 0.1f would print
// as 0.10000000149011612 instead of 0.1.
Json floatJson(float value, const char* member) {
    // The JSON library would print NaN or an infinity as null, which could not be read back as a
    // number, so it throws here.
    if (!std::isfinite(value))
        throw BadRecord(std::string(member) + " holds " + (std::isnan(value) ? "NaN" : "an infinity") +
                        ", which JSON cannot show");
    char text[32];
    // strtod needs the terminator, which to_chars does not write.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    // The double nearest the shortest float text prints back as that same text.
    return std::strtod(text, nullptr);
}

// Recurses until T is a scalar, so the JSON nests as deeply as the C++ array. The member name is
// passed down only for floatJson's error.
template <class T, std::size_t N>
Json arrayJson(const std::array<T, N>& values, const char* member) {
    Json out = Json::array();
    for (const T& v : values) {
        if constexpr (std::is_same_v<T, float>) out.push_back(floatJson(v, member));
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t>) out.push_back(v);
        else out.push_back(arrayJson(v, member));
    }
    return out;
}

template <class T, std::size_t N>
Json valueJson(const std::array<T, N>& values, const char* member) {
    return arrayJson(values, member);
}

Json valueJson(std::int32_t value, const char*) { return value; }
Json valueJson(float value, const char* member) { return floatJson(value, member); }
Json valueJson(const std::string& value, const char*) { return value; }

// Pairs in file order.
Json valueJson(const game::IntDictionary& data, const char*) {
    // Made an array at once so that an empty dictionary prints as [] and not null.
    Json pairs = Json::array();
    for (const auto& [key, value] : data.pairs()) pairs.push_back({key, value});
    return pairs;
}

template <class Record>
Json recordJson(const Record& record) {
    Json j;
    // Set first so that it prints first: ordered_json keeps insertion order, and the members
    // follow in table order.
    j["class"] = Record::kClass;
    forEachMember<Record>([&](const auto& row) { j[row.name] = valueJson(record.*row.field, row.name); });
    return j;
}

// Reading: each helper names the member it reads in what it throws.

void readValue(const Json& j, const std::string& where, bool& out) {
    // Strict: 0 and 1 are refused. Checking before get turns a mismatch into a BadRecord with a
    // path, not the library's own type error.
    if (!j.is_boolean()) throw BadRecord(where + " must be true or false");
    out = j.get<bool>();
}

void readValue(const Json& j, const std::string& where, std::int32_t& out) {
    // A number written with a fraction, such as 25000.0, is refused even though it is whole,
    // because the parser stores it as floating point.
    bool fits = (j.is_number_integer() && j.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                 j.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) ||
                (j.is_number_unsigned() && j.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max());
    if (!fits) throw BadRecord(where + " must be a whole number from -2147483648 to 2147483647");
    out = static_cast<std::int32_t>(j.get<std::int64_t>());
}

void readValue(const Json& j, const std::string& where, float& out) {
    if (!j.is_number()) throw BadRecord(where + " must be a number");
    double value = j.get<double>();
    // Compared as a double, before narrowing, since converting a value outside float's range is
    // undefined. 1e39 is refused here.
    if (std::fabs(value) > std::numeric_limits<float>::max()) throw BadRecord(where + " is too large for a float");
    out = static_cast<float>(value);
}

void readValue(const Json& j, const std::string& where, std::string& out) {
    if (!j.is_string()) throw BadRecord(where + " must be a string");
    out = j.get<std::string>();
}

// The length must match exactly; nothing is padded or cut. Each level adds its index to the path,
// so an error deep inside reads like PartsData.partes[3][5].
template <class T, std::size_t N>
void readValue(const Json& j, const std::string& where, std::array<T, N>& out) {
    if (!j.is_array() || j.size() != N) throw BadRecord(where + " must be an array of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) readValue(j[i], where + "[" + std::to_string(i) + "]", out[i]);
}

// Pairs are set in the order they stand in the JSON. An empty array is valid and sets nothing.
void readValue(const Json& data, const std::string& where, game::IntDictionary& out) {
    if (!data.is_array()) throw BadRecord(where + " must be an array of [key, value] pairs");
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::string at = where + "[" + std::to_string(i) + "]";
        const Json& pair = data[i];
        if (!pair.is_array() || pair.size() != 2) throw BadRecord(at + " must be a [key, value] pair");
        std::string key;
        // Needs no initial value: readValue either assigns it or throws.
        std::int32_t value;
        readValue(pair[0], at + "[0]", key);
        readValue(pair[1], at + "[1]", value);
        // A false return from set is taken to mean that the key is already there.
        if (!out.set(key, value)) throw BadRecord(at + " repeats the key " + key);
    }
}

// The object must have exactly the record's members, besides "class".
template <class Record>
Record recordFromJson(const Json& j) {
    const std::string className = Record::kClass;
    std::set<std::string> wanted;
    forEachMember<Record>([&](const auto& row) { wanted.insert(row.name); });
    // Unknown names are looked for before missing ones, so a misspelled member is reported by the
    // name the input used.
    for (const auto& [key, value] : j.items())
        if (key != "class" && !wanted.contains(key)) throw BadRecord(className + " has no member " + key);
    Record record;
    // Reads in table order, whatever order the input has, and stops at the first missing or bad
    // member.
    forEachMember<Record>([&](const auto& row) {
        if (!j.contains(row.name)) throw BadRecord(className + "." + row.name + " is missing");
        readValue(j.at(row.name), className + "." + row.name, record.*row.field);
    });
    return record;
}

// The record whose class is `className`, or nullopt if no record has that class.
template <std::size_t I = 0>
std::optional<Record> fromJsonOfClass(const std::string& className, const Json& j) {
    // Ends the compile-time walk; if constexpr keeps variant_alternative_t from being instantiated
    // past the last type.
    if constexpr (I == std::variant_size_v<Record>) {
        return std::nullopt;
    } else {
        using Alternative = std::variant_alternative_t<I, Record>;
        if (className == Alternative::kClass) return recordFromJson<Alternative>(j);
        return fromJsonOfClass<I + 1>(className, j);
    }
}

}  // namespace

Json toJson(const Record& record) {
    return std::visit([](const auto& r) { return recordJson(r); }, record);
}

Record fromJson(const Json& json) {
    if (!json.is_object()) throw BadRecord("the input must be one JSON object");
    // Both checks come before at() and get, whose own exceptions the write command would report as
    // stdin not being JSON.
    if (!json.contains("class") || !json.at("class").is_string())
        throw BadRecord("the object must have a \"class\": GameData, PartsData or AccessoriesData");
    const std::string className = json.at("class").get<std::string>();
    // An empty result means only that no class has this name; a known class with bad members has
    // already thrown.
    if (auto record = fromJsonOfClass(className, json)) return std::move(*record);
    throw BadRecord("unknown class " + className + ": expected GameData, PartsData or AccessoriesData");
}

}  // namespace boleia::save
