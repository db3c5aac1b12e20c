/*
 * Builds and checks the graph pieces that the record codecs share. On the way out, startRecord
 * describes the root class and addArray stores raw elements as an object to be referred to by id.
 * On the way in, rootRecord must accept the class before its values are decoded, and
 * primitiveArray and text then resolve single members. Each check throws BadShape at the first
 * mismatch, with a message naming it.
 */
#include "game/Save/RecordShape.h"

#include <algorithm>

namespace game::record {

nrbf::ClassObject& startRecord(nrbf::Graph& graph, const char* className, const std::vector<MemberSpec>& members) {
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = className;
    info->libraryId = graph.addLibrary(kLibraryName);
    // Names and types are parallel lists: index i in both describes the same member, and
    // rootRecord compares them that way.
    for (const MemberSpec& member : members) {
        info->memberNames.emplace_back(member.name);
        info->memberTypes.push_back(member.type);
    }
    nrbf::ClassObject root;
    root.info = std::move(info);
    root.values.reserve(members.size());
    graph.root = graph.add(std::move(root));
    // The local root was moved into the graph, so the caller gets the stored object, whose values
    // are still empty, and must append one per member in the same order.
    return std::get<nrbf::ClassObject>(graph.objects.at(graph.root));
}

nrbf::ObjectId addArray(nrbf::Graph& graph, nrbf::PrimitiveType type, std::vector<std::int32_t> lengths,
                        std::vector<std::uint8_t> rawLittleEndian) {
    nrbf::ArrayObject array;
    // One length, such as {12}, makes a Single array; {3, 4} makes a Rectangular one.
    // primitiveArray demands the same pairing when reading.
    array.shape = lengths.size() == 1 ? nrbf::ArrayShape::Single : nrbf::ArrayShape::Rectangular;
    array.lengths = std::move(lengths);
    array.element = nrbf::MemberType::ofPrimitive(type);
    array.primitives = std::move(rawLittleEndian);
    return graph.add(std::move(array));
}

const nrbf::ClassObject& rootRecord(const nrbf::Graph& graph, const char* className,
                                    const std::vector<MemberSpec>& members) {
    // get_if yields null for a null pointer as well as for another kind of object, so both end in
    // the same error.
    const auto* root = std::get_if<nrbf::ClassObject>(graph.find(graph.root));
    if (!root) throw BadShape{"the root object is not a class"};
    const nrbf::ClassInfo& info = *root->info;
    if (info.name != className) throw BadShape{"the root object is " + info.name + ", not " + className};
    // The counts are compared first so that the loop below can index both lists by the same i.
    if (info.memberNames.size() != members.size())
        throw BadShape{std::string(className) + " has " + std::to_string(info.memberNames.size()) +
                       " members, not " + std::to_string(members.size())};
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (info.memberNames[i] != members[i].name)
            throw BadShape{"member " + std::to_string(i + 1) + " of " + className + " is " + info.memberNames[i] +
                           ", not " + members[i].name};
        if (!(info.memberTypes[i] == members[i].type))
            throw BadShape{std::string("member ") + members[i].name + " has another type"};
    }
    return *root;
}

const nrbf::ArrayObject& primitiveArray(const nrbf::Graph& graph, const nrbf::Value& value, const char* member,
                                        nrbf::PrimitiveType type, const std::vector<std::int32_t>& lengths) {
    const auto* array = graph.get<nrbf::ArrayObject>(value);
    // The null test comes first because the later terms dereference array. The four-iterator
    // std::equal also compares the number of dimensions, so {12} does not pass for {3, 4} although
    // both hold 12 elements.
    bool fits = array && array->element.binary == nrbf::BinaryType::Primitive && array->element.primitive == type &&
                std::equal(array->lengths.begin(), array->lengths.end(), lengths.begin(), lengths.end()) &&
                (array->shape == nrbf::ArrayShape::Rectangular) == (lengths.size() > 1);
    if (!fits) {
        std::string shape;
        // Lengths {3, 4} read as "3x4" in the message.
        for (std::int32_t length : lengths) shape += (shape.empty() ? "" : "x") + std::to_string(length);
        throw BadShape{std::string("member ") + member + " is not an array of " + shape + " of its type"};
    }
    return *array;
}

// The reference points into the graph, so it must not outlive it.
const std::string& text(const nrbf::Graph& graph, const nrbf::Value& value, const char* member) {
    const auto* string = graph.get<nrbf::StringObject>(value);
    if (!string) throw BadShape{std::string("member ") + member + " is not a string"};
    return string->text;
}

}  // namespace game::record
