#pragma once
// What the three save records share on disk: the library that names the game's
// module, the root class, and strict checks that turn a graph into a record or say why not.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/Graph.h"

namespace game::record {

namespace nrbf = engine::nrbf;

inline constexpr const char* kLibraryName = "Boleia, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct MemberSpec {
    const char* name;
    nrbf::MemberType type;
};

// Raised while checking a graph; each record's reader turns it into "unreadable".
struct BadShape {
    std::string what;
};

// A graph with the game's library and a root object of `className`, whose values
// the caller appends to the returned object.
nrbf::ClassObject& startRecord(nrbf::Graph& graph, const char* className, const std::vector<MemberSpec>& members);

nrbf::ObjectId addArray(nrbf::Graph& graph, nrbf::PrimitiveType type, std::vector<std::int32_t> lengths,
                        std::vector<std::uint8_t> rawLittleEndian);

// The root object, if it is of `className` with exactly these members and types.
const nrbf::ClassObject& rootRecord(const nrbf::Graph& graph, const char* className,
                                    const std::vector<MemberSpec>& members);

// The array a member refers to, with this element type and exactly these lengths.
const nrbf::ArrayObject& primitiveArray(const nrbf::Graph& graph, const nrbf::Value& value, const char* member,
                                        nrbf::PrimitiveType type, const std::vector<std::int32_t>& lengths);

const std::string& text(const nrbf::Graph& graph, const nrbf::Value& value, const char* member);


}  // namespace game::record
