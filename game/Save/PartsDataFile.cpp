/*
 * Converts a truck record to the bytes of a "PartsData" object and back, by way of a record graph.
 * Writing starts the root object, appends one value per member and encodes the graph; reading
 * decodes the bytes, then picks the values out of the root by index. The member list, the sequence
 * of appends in write and the indexes in fromGraph describe the same layout and have to change
 * together.
 */
#include "game/Save/PartsDataFile.h"

#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"
#include "game/Save/PrimitiveBytes.h"
#include "game/Save/RecordShape.h"

namespace game {
namespace {

using namespace record;
using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::PrimitiveType;
using nrbf::Value;

// Position in this list is a member's index in the file's values, from 0 for partes to 27 for
// destino. Built on the first call and shared by writing and reading.
const std::vector<MemberSpec>& members() {
    static const std::vector<MemberSpec> list = [] {
    const MemberType boolArray = MemberType::ofPrimitiveArray(PrimitiveType::Boolean);
    const MemberType intArray = MemberType::ofPrimitiveArray(PrimitiveType::Int32);
    const MemberType floatArray = MemberType::ofPrimitiveArray(PrimitiveType::Single);
    const MemberType i32 = MemberType::ofPrimitive(PrimitiveType::Int32);
    const MemberType f32 = MemberType::ofPrimitive(PrimitiveType::Single);
    const MemberType str = MemberType::ofString();
    // The two-dimensional partes is declared as a system class, while the one-dimensional arrays
    // are primitive arrays.
    return std::vector<MemberSpec>{
        {"partes", MemberType::ofSystemClass("System.Boolean[,]")},
        {"parteOn", intArray},
        {"extra", boolArray},
        {"extraOn", boolArray},
        {"RodasF", boolArray},
        {"RodasT", boolArray},
        {"RodaFOn", i32},
        {"RodaTOn", i32},
        {"Suspensao", floatArray},
        {"sizeLameiro", f32},
        {"sizeParachoque", f32},
        {"BodyColor", str},
        {"InteriorColor", str},
        {"WheelsColor", str},
        {"ExtraColor", str},
        {"posX", f32},
        {"posY", f32},
        {"posZ", f32},
        {"rotX", f32},
        {"rotY", f32},
        {"rotZ", f32},
        {"rotW", f32},
        {"fuel", f32},
        {"var", i32},
        {"lastPlace", i32},
        {"lastSceneMap", i32},
        {"lucro", i32},
        {"destino", i32},
    };
    }();
    return list;
}

}  // namespace

std::string PartsDataFile::write(const PartsData& r) {
    nrbf::Graph graph;
    nrbf::ClassObject& root = startRecord(graph, "PartsData", members());
    // This helper and the three below append to root.values, so the order of the calls is the
    // layout. Arrays and strings become objects of their own in the graph, and the root holds a
    // reference; numbers sit in the root itself.
    auto array = [&](PrimitiveType type, std::vector<std::int32_t> lengths, std::vector<std::uint8_t> raw) {
        root.values.push_back(Value::to(addArray(graph, type, std::move(lengths), std::move(raw))));
    };
    auto i32 = [&](std::int32_t v) { root.values.push_back(Value::of(Primitive::int32(v))); };
    auto f32 = [&](float v) { root.values.push_back(Value::of(Primitive::single(v))); };
    auto str = [&](const std::string& v) { root.values.push_back(Value::to(graph.addString(v))); };

    // The lengths are written out by hand here and again in fromGraph, and must match the array
    // sizes declared in PartsData.
    array(PrimitiveType::Boolean, {16, 16}, toBytes(r.partes));
    array(PrimitiveType::Int32, {16}, toBytes(r.parteOn));
    array(PrimitiveType::Boolean, {32}, toBytes(r.extra));
    array(PrimitiveType::Boolean, {32}, toBytes(r.extraOn));
    array(PrimitiveType::Boolean, {16}, toBytes(r.RodasF));
    array(PrimitiveType::Boolean, {16}, toBytes(r.RodasT));
    i32(r.RodaFOn);
    i32(r.RodaTOn);
    array(PrimitiveType::Single, {16}, toBytes(r.Suspensao));
    f32(r.sizeLameiro);
    f32(r.sizeParachoque);
    str(r.BodyColor);
    str(r.InteriorColor);
    str(r.WheelsColor);
    str(r.ExtraColor);
    // Indexes 15 to 22, in the order listed.
    for (float v : {r.posX, r.posY, r.posZ, r.rotX, r.rotY, r.rotZ, r.rotW, r.fuel}) f32(v);
    // Indexes 23 to 27, which complete the 28 members.
    for (std::int32_t v : {r.var, r.lastPlace, r.lastSceneMap, r.lucro, r.destino}) i32(v);
    return nrbf::writeGraph(graph);
}

// Bytes that do not decode stop here, with `error` handed to readGraph; a decoded graph still has
// to pass the checks in fromGraph.
std::optional<PartsData> PartsDataFile::read(std::string_view bytes, std::string* error) {
    auto graph = nrbf::readGraph(bytes, error);
    if (!graph) return std::nullopt;
    return fromGraph(*graph, error);
}

std::optional<PartsData> PartsDataFile::fromGraph(const nrbf::Graph& graph, std::string* error) {
    // The record is built inside the lambda and returned whole, so an exception part way through
    // leaves no half-filled PartsData behind.
    return checked<PartsData>(
        [&] {
            // `v` and `names` run in parallel: index 11 is both the value and the name of
            // BodyColor. `v` refers into the graph and is not a copy, so the graph must outlive
            // the lambda.
            const std::vector<Value>& v = rootRecord(graph, "PartsData", members()).values;
            const auto& names = members();
            auto array = [&](std::size_t i, PrimitiveType type, std::initializer_list<std::int32_t> lengths,
                             auto& out) { fromBytes(primitiveArray(graph, v[i], names[i].name, type, lengths), out); };
            auto i32 = [&](std::size_t i) { return v[i].primitive.asInt32(); };
            auto f32 = [&](std::size_t i) { return v[i].primitive.asSingle(); };
            // Text is reached through the graph, unlike the numbers above, and the member's name
            // goes along with the lookup.
            auto str = [&](std::size_t i) { return text(graph, v[i], names[i].name); };

            // Starts with the constructor's defaults, but all 28 members are then assigned, so no
            // default survives a successful read.
            PartsData r;
            array(0, PrimitiveType::Boolean, {16, 16}, r.partes);
            array(1, PrimitiveType::Int32, {16}, r.parteOn);
            array(2, PrimitiveType::Boolean, {32}, r.extra);
            array(3, PrimitiveType::Boolean, {32}, r.extraOn);
            array(4, PrimitiveType::Boolean, {16}, r.RodasF);
            array(5, PrimitiveType::Boolean, {16}, r.RodasT);
            // A member inserted in the middle shifts every index after it: one placed before
            // RodaFOn would make this 7 and the next 8.
            r.RodaFOn = i32(6);
            r.RodaTOn = i32(7);
            array(8, PrimitiveType::Single, {16}, r.Suspensao);
            r.sizeLameiro = f32(9);
            r.sizeParachoque = f32(10);
            r.BodyColor = str(11);
            r.InteriorColor = str(12);
            r.WheelsColor = str(13);
            r.ExtraColor = str(14);
            r.posX = f32(15);
            r.posY = f32(16);
            r.posZ = f32(17);
            r.rotX = f32(18);
            r.rotY = f32(19);
            r.rotZ = f32(20);
            r.rotW = f32(21);
            r.fuel = f32(22);
            r.var = i32(23);
            r.lastPlace = i32(24);
            r.lastSceneMap = i32(25);
            r.lucro = i32(26);
            r.destino = i32(27);
            return r;
        },
        error);
}

}  // namespace game
