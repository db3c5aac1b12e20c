/*
 * Turns a save record into plain text, a class line followed by its members, for comparison with
 * what the peer prints for the same file. describe visits the record's actual type and walks its
 * member table, and the overloads of describeMember and valueText choose the form for each type.
 * Floats are written as their bits, so a match means exactly the same value, not merely the same
 * rounded digits.
 */
#include "tests/peer/RecordText.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace boleia::testing {
namespace {

std::string bits(float value) {
    std::uint32_t raw;
    std::memcpy(&raw, &value, 4);
    // Eight hex digits and the closing zero; 1.0f gives 3f800000.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", raw);
    return text;
}

std::string valueText(std::int32_t v) { return std::to_string(v); }
std::string valueText(float v) { return bits(v); }
std::string valueText(const std::string& v) { return v; }

void flatten(std::string& out, bool b) { out += b ? '1' : '0'; }
template <class T, std::size_t N>
void flatten(std::string& out, const std::array<T, N>& values) {
    // Nested arrays recurse here until the bool overload ends it: {{true, false}, {false, true}}
    // gives 1001.
    for (const auto& v : values) flatten(out, v);
}

// Booleans of any rank as one run of 0 and 1, row after row; numbers joined by commas.
template <class T, std::size_t N>
std::string valueText(const std::array<T, N>& values) {
    std::string out;
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
        for (const T& v : values) out += (out.empty() ? "" : ",") + valueText(v);
    } else {
        flatten(out, values);
    }
    return out;
}

template <class T>
void describeMember(std::ostream& out, const char* name, const T& value) {
    out << name << " " << valueText(value) << "\n";
}

// The store's two counters and its pairs in order, the way the peer sees a dictionary.
void describeMember(std::ostream& out, const char*, const game::IntDictionary& data) {
    out << "version " << data.version() << "\nhashSize " << data.hashSize() << "\n";
    for (const auto& [key, value] : data.pairs()) out << "pair " << key << " " << value << "\n";
}

}  // namespace

std::string describe(const SaveRecord& record) {
    return std::visit(
        [](const auto& r) {
            using Record = std::decay_t<decltype(r)>;
            std::ostringstream out;
            out << Record::kClass << "\n";
            game::forEachMember<Record>([&](const auto& row) { describeMember(out, row.name, r.*row.field); });
            return out.str();
        },
        record);
}

}  // namespace boleia::testing
