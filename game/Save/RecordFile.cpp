/*
 * Turns a save record into graph bytes and back by walking its member table once per direction.
 * Writing starts the root object, then appends one encoded value per row. Reading parses the
 * bytes, has rootRecord match class, names and types, and only then decodes each value into its
 * field. Shape mismatches travel as BadShape and end in fromGraph as nullopt.
 */
#include "game/Save/RecordFile.h"

#include <vector>

#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"
#include "game/Save/FileCodec.h"

namespace game {
namespace {

template <class Row>
using CodecOf = record::FileCodec<typename Row::Type>;

template <class Record>
const std::vector<record::MemberSpec>& specs() {
    // Built on the first call for each Record type and shared by write and fromGraph, so both use
    // the same names, types and order.
    static const std::vector<record::MemberSpec> list = [] {
        std::vector<record::MemberSpec> out;
        forEachMember<Record>([&](const auto& row) { out.push_back({row.name, CodecOf<std::decay_t<decltype(row)>>::type()}); });
        return out;
    }();
    return list;
}

}  // namespace

template <class Record>
std::string RecordFile<Record>::write(const Record& record) {
    engine::nrbf::Graph graph;
    engine::nrbf::ClassObject& root = record::startRecord(graph, Record::kClass, specs<Record>());
    forEachMember<Record>([&](const auto& row) {
        root.values.push_back(CodecOf<std::decay_t<decltype(row)>>::write(graph, record.*row.field));
    });
    return engine::nrbf::writeGraph(graph);
}

template <class Record>
std::optional<Record> RecordFile<Record>::read(std::string_view bytes, std::string* error) {
    auto graph = engine::nrbf::readGraph(bytes, error);
    if (!graph) return std::nullopt;
    return fromGraph(*graph, error);
}

template <class Record>
std::optional<Record> RecordFile<Record>::fromGraph(const engine::nrbf::Graph& graph, std::string* error) {
    try {
        const auto& values = record::rootRecord(graph, Record::kClass, specs<Record>()).values;
        Record out;
        // Advances once per row; rootRecord has already matched names and types position by
        // position, so values[0] belongs to the first row.
        std::size_t i = 0;
        forEachMember<Record>([&](const auto& row) {
            CodecOf<std::decay_t<decltype(row)>>::read(graph, values[i++], row.name, out.*row.field);
        });
        return out;
    } catch (const record::BadShape& bad) {
        if (error) *error = bad.what;
        return std::nullopt;
    }
}

// The member bodies live in this source file, so a further record type needs its own line here to
// link.
template class RecordFile<GameData>;
template class RecordFile<PartsData>;
template class RecordFile<AccessoriesData>;

}  // namespace game
