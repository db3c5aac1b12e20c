#pragma once
// One row of a save record's member table: the member's name in the file and a pointer
// to it. Each record lists its members once, in file order, in `members()`; the file
// codec, boleia-save's JSON and the .NET peer all walk that table, and the member's
// C++ type decides its type in the file (see FileCodec.h).
#include <cstddef>
#include <tuple>

namespace game {

template <class Record, class T>
struct RecordMember {
    using Type = T;
    const char* name;
    T Record::*field;
};

template <class Record, class T>
constexpr RecordMember<Record, T> member(const char* name, T Record::*field) {
    return {name, field};
}

// Calls `visit(row)` for each row of Record's table, in file order.
template <class Record, class Visit>
void forEachMember(Visit&& visit) {
    std::apply([&](const auto&... rows) { (visit(rows), ...); }, Record::members());
}

}  // namespace game
