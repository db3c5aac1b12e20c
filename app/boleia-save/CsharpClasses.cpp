/*
 * Builds C# source text, one serializable class for each alternative of game::SaveRecord.
 * csharpClasses() writes the header, then calls writeClass per record type, which walks that
 * record's member table and lets each member's C++ type pick a declaration overload. Initial
 * values are read from a freshly made record, so a changed default changes the output too.
 */
#include "CsharpClasses.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <type_traits>
#include <utility>

#include "game/Save/RecordFile.h"

namespace boleia::save {
namespace {

// Left undefined, so an array whose element type has no mapping fails to compile. Nested arrays
// add one rank per level and pass the innermost element name up.
template <class T>
struct CsharpType;
template <>
struct CsharpType<bool> {
    static constexpr int rank = 0;
    static std::string element() { return "bool"; }
};
template <>
struct CsharpType<std::int32_t> {
    static constexpr int rank = 0;
    static std::string element() { return "int"; }
};
template <>
struct CsharpType<float> {
    static constexpr int rank = 0;
    static std::string element() { return "float"; }
};
template <class T, std::size_t N>
struct CsharpType<std::array<T, N>> {
    static constexpr int rank = 1 + CsharpType<T>::rank;
    static std::string element() { return CsharpType<T>::element(); }
};

// One comma fewer than the rank: rank 1 gives "bool[]", rank 2 gives "bool[,]". T must be an
// array, since rank 0 would make the comma count negative.
template <class T>
std::string arrayOf(std::string element) {
    return element + "[" + std::string(CsharpType<T>::rank - 1, ',') + "]";
}

std::string literal(bool v) { return v ? "true" : "false"; }
std::string literal(std::int32_t v) { return std::to_string(v); }
// The shortest text that reads back as the same float, as C# reads a float literal.
std::string literal(float v) {
    // to_chars adds no terminator, so the string is cut at the pointer it returns.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr) + "f";
}
// Recurses per level: {{1, 2}, {3, 4}} becomes "{ { 1, 2 }, { 3, 4 } }".
template <class T, std::size_t N>
std::string literal(const std::array<T, N>& values) {
    std::string out = "{ ";
    for (std::size_t i = 0; i < N; ++i) out += (i ? ", " : "") + literal(values[i]);
    return out + " }";
}

template <class T>
bool allZero(const T& v) {
    if constexpr (std::is_arithmetic_v<T>) return v == T{};
    else {
        for (const auto& element : v)
            if (!allZero(element)) return false;
        return true;
    }
}

// Outermost length first, so 8 arrays of 16 by 16 give "8, 16, 16". Only the type counts; the
// empty value exists to pick the next level.
template <class T>
std::string lengths(const T&) {
    if constexpr (std::is_arithmetic_v<T>) return "";
    else {
        const std::string inner = lengths(typename T::value_type{});
        return std::to_string(std::tuple_size_v<T>) + (inner.empty() ? "" : ", " + inner);
    }
}

// Zero needs no initialiser, since C# fields start at zero.
std::string declaration(const char* name, std::int32_t v) {
    return "public int " + std::string(name) + (v ? " = " + literal(v) : "") + ";";
}
std::string declaration(const char* name, float v) {
    return "public float " + std::string(name) + (v != 0 ? " = " + literal(v) : "") + ";";
}
// Initialised even when empty, because a C# string field otherwise starts as null.
std::string declaration(const char* name, const std::string& v) {
    std::string quoted;
    for (char c : v) quoted += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return "public string " + std::string(name) + " = \"" + quoted + "\";";
}
template <class T, std::size_t N>
std::string declaration(const char* name, const std::array<T, N>& v) {
    using Array = std::array<T, N>;
    const std::string type = arrayOf<Array>(CsharpType<Array>::element());
    // A new C# array is already zero or false throughout, so only its lengths are needed; one
    // nonzero element makes every value be listed.
    const std::string value = allZero(v) ? "new " + CsharpType<Array>::element() + "[" + lengths(v) + "]"
                                         : "new " + type + " " + literal(v);
    return "public " + type + " " + name + " = " + value + ";";
}
std::string declaration(const char* name, const game::IntDictionary&) {
    return "public Dictionary<string, int> " + std::string(name) + " = new Dictionary<string, int>();";
}

template <class Record>
void writeClass(std::ostringstream& out) {
    const Record fresh{};
    out << "\n[Serializable]\npublic class " << Record::kClass << " {\n";
    game::forEachMember<Record>(
        [&](const auto& row) { out << "    " << declaration(row.name, fresh.*row.field) << "\n"; });
    out << "}\n";
}

}  // namespace

std::string csharpClasses() {
    std::ostringstream out;
    out << "// Written by boleia-save classes, from the game's record tables.\n"
           "using System;\nusing System.Collections.Generic;\n";
    // The comma fold runs left to right, which keeps the classes in the variant's order.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (writeClass<std::variant_alternative_t<I, game::SaveRecord>>(out), ...);
    }(std::make_index_sequence<std::variant_size_v<game::SaveRecord>>{});
    return out.str();
}

}  // namespace boleia::save
