/*
 * Converts an accessories record to and from its binary graph. write adds the three arrays to a
 * root object and serialises it; read parses the bytes, then fromGraph checks the root against the
 * same member list and copies the arrays out. Names, order, types and sizes must agree on both
 * sides.
 */
#include "game/Save/AccessoriesDataFile.h"

#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"
#include "game/Save/PrimitiveBytes.h"
#include "game/Save/RecordShape.h"

namespace game {
namespace {

using namespace record;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::Value;

const std::vector<MemberSpec>& members() {
    static const std::vector<MemberSpec> list = {
        {"accessories", MemberType::ofSystemClass("System.Boolean[,,]")},
        {"accessoryOn", MemberType::ofPrimitiveArray(PrimitiveType::Int32)},
        {"accessoryVarOn", MemberType::ofPrimitiveArray(PrimitiveType::Int32)},
    };
    return list;
}

}  // namespace

std::string AccessoriesDataFile::write(const AccessoriesData& r) {
    nrbf::Graph graph;
    nrbf::ClassObject& root = startRecord(graph, "AccessoriesData", members());
    // Values carry no names here, so they are pushed in the order of members(); the dimensions
    // match the arrays in AccessoriesData.
    root.values.push_back(Value::to(addArray(graph, PrimitiveType::Boolean, {8, 16, 16}, toBytes(r.accessories))));
    root.values.push_back(Value::to(addArray(graph, PrimitiveType::Int32, {16}, toBytes(r.accessoryOn))));
    root.values.push_back(Value::to(addArray(graph, PrimitiveType::Int32, {16}, toBytes(r.accessoryVarOn))));
    return nrbf::writeGraph(graph);
}

std::optional<AccessoriesData> AccessoriesDataFile::read(std::string_view bytes, std::string* error) {
    auto graph = nrbf::readGraph(bytes, error);
    if (!graph) return std::nullopt;
    return fromGraph(*graph, error);
}

std::optional<AccessoriesData> AccessoriesDataFile::fromGraph(const nrbf::Graph& graph, std::string* error) {
    return checked<AccessoriesData>(
        [&] {
            const std::vector<Value>& v = rootRecord(graph, "AccessoriesData", members()).values;
            AccessoriesData r;
            // v is indexed by position in members(), so a member inserted there shifts the indices
            // that follow.
            fromBytes(primitiveArray(graph, v[0], "accessories", PrimitiveType::Boolean, {8, 16, 16}), r.accessories);
            fromBytes(primitiveArray(graph, v[1], "accessoryOn", PrimitiveType::Int32, {16}), r.accessoryOn);
            fromBytes(primitiveArray(graph, v[2], "accessoryVarOn", PrimitiveType::Int32, {16}), r.accessoryVarOn);
            return r;
        },
        error);
}

}  // namespace game
