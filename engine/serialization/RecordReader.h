#pragma once
// Reads one object graph in the binary record format.
//
// How it stays safe on any input: every read goes through a cursor that checks the
// bytes left first, so nothing is read past the end. A length read from the file is
// believed only as far as the bytes left can hold it (an element takes at least one
// byte, a primitive its size), so no allocation outgrows the file. Values nested in
// place (structs inside arrays) recurse at most kMaxDepth levels. References are
// collected while reading and checked once the message has ended, so a graph that
// comes back refers only to objects it holds. Anything else the format allows but no
// save file uses (null runs, offset or jagged arrays, Char and Decimal, remoting
// records, bytes after the message end, malformed UTF-8) is refused rather than
// guessed at. Failure is a value, never a crash: nullopt and a reason.
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Graph.h"

namespace engine::nrbf {

inline constexpr int kMaxDepth = 32;

// The graph, or nullopt with `error` (if given) saying where and why it is unreadable.
std::optional<Graph> readGraph(std::string_view bytes, std::string* error = nullptr);

}  // namespace engine::nrbf
