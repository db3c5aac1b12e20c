/*
 * Turns an IntDictionary into the objects of a .NET Dictionary<string, int> in a binary record
 * graph, and back. Writing adds the comparer first, then a key string and a pair object for each
 * entry, then the array of pairs, and last the dictionary that refers to them. Reading follows the
 * same references from the dictionary down, throws BadShape at the first mismatch, and hands the
 * pairs, version and hash size to IntDictionary::restore. Both directions take their member lists
 * from the same helpers, so a change to a list affects what is written and what is accepted.
 */
#include <memory>
#include <string>

#include "game/Save/FileCodec.h"

namespace game::record {
namespace {

using nrbf::MemberType;
using nrbf::PrimitiveType;

constexpr const char* kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Reading compares class names as exact text, so a changed space or version here would make
// existing files fail. These strings are built in order of declaration, so this one must stay
// above those that use it.
const std::string kStringInt = std::string("[[System.String, ") + kMscorlib + "],[System.Int32, " + kMscorlib + "]]";
const std::string kDictionary = "System.Collections.Generic.Dictionary`2" + kStringInt;
const std::string kPair = "System.Collections.Generic.KeyValuePair`2" + kStringInt;
const std::string kPairArray = kPair + "[]";
const std::string kComparer =
    std::string("System.Collections.Generic.GenericEqualityComparer`1[[System.String, ") + kMscorlib + "]]";

// Names and types are filled in step: index i in one list belongs to index i in the other, which
// sameMembers relies on.
std::shared_ptr<const nrbf::ClassInfo> makeSystemClass(const std::string& name, const std::vector<MemberSpec>& members) {
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = name;
    for (const MemberSpec& member : members) {
        info->memberNames.emplace_back(member.name);
        info->memberTypes.push_back(member.type);
    }
    return info;
}

// The members a dictionary writes, with or without its pairs.
std::vector<MemberSpec> dictionaryMembers(bool withPairs, const std::string& comparerClass) {
    std::vector<MemberSpec> members = {{"Version", MemberType::ofPrimitive(PrimitiveType::Int32)},
                                       {"Comparer", MemberType::ofSystemClass(comparerClass)},
                                       {"HashSize", MemberType::ofPrimitive(PrimitiveType::Int32)}};
    // The pairs go last, so Version, Comparer and HashSize keep indexes 0 to 2 in both forms.
    if (withPairs) members.push_back({"KeyValuePairs", MemberType::ofSystemClass(kPairArray)});
    return members;
}

const std::vector<MemberSpec>& pairMembers() {
    static const std::vector<MemberSpec> members = {{"key", MemberType::ofString()},
                                                    {"value", MemberType::ofPrimitive(PrimitiveType::Int32)}};
    return members;
}

// The system classes a store is written with; the same for every file.
struct StoreClasses {
    std::shared_ptr<const nrbf::ClassInfo> dictionary = makeSystemClass(kDictionary, dictionaryMembers(true, kComparer));
    std::shared_ptr<const nrbf::ClassInfo> emptyDictionary =
        makeSystemClass(kDictionary, dictionaryMembers(false, kComparer));
    std::shared_ptr<const nrbf::ClassInfo> comparer = makeSystemClass(kComparer, {});
    std::shared_ptr<const nrbf::ClassInfo> pair = makeSystemClass(kPair, pairMembers());
    MemberType pairType = MemberType::ofSystemClass(kPair);
};

// Built once, on the first call. Every dictionary and pair written afterwards shares these
// ClassInfo objects instead of getting its own copy.
const StoreClasses& storeClasses() {
    static const StoreClasses classes;
    return classes;
}

// Order counts as well as names and types. The size test comes first because the loop indexes both
// lists up to the same bound.
bool sameMembers(const nrbf::ClassInfo& info, const std::vector<MemberSpec>& members) {
    if (info.memberNames.size() != members.size()) return false;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (info.memberNames[i] != members[i].name || !(info.memberTypes[i] == members[i].type)) return false;
    return true;
}

// Checks from the outside in: class name, member list, then the values. The fixed indexes into
// dict->values rely on the member list having matched first.
IntDictionary dictionary(const nrbf::Graph& graph, const nrbf::Value& value, const char* name) {
    const auto* dict = graph.get<nrbf::ClassObject>(value);
    if (!dict || dict->info->name != kDictionary)
        throw BadShape{std::string("member ") + name + " is not a string to Int32 dictionary"};
    const nrbf::ClassInfo& info = *dict->info;
    // Any count other than 4 is compared with the three-member form, so a class with two or five
    // members fails in sameMembers.
    bool withPairs = info.memberNames.size() == 4;
    // Any comparer class is accepted, as long as it is a plain default one with no state.
    std::string comparerClass = info.memberTypes.size() > 1 ? info.memberTypes[1].className : std::string();
    // The comparer class named in the file is put into the expected list, so its name alone cannot
    // cause a mismatch.
    if (!sameMembers(info, dictionaryMembers(withPairs, comparerClass)))
        throw BadShape{"the dictionary's members are not Version, Comparer, HashSize and KeyValuePairs"};
    const auto* comparer = graph.get<nrbf::ClassObject>(dict->values[1]);
    if (!comparer || !comparer->info->memberNames.empty())
        throw BadShape{"the dictionary's comparer is not the default one"};
    std::int32_t version = dict->values[0].primitive.asInt32();
    std::int32_t hashSize = dict->values[2].primitive.asInt32();
    // HashSize, not the number of pairs, decides whether the array is there. After one key is
    // added and removed, the size is still 3, and an empty array is written and expected.
    if (withPairs != (hashSize > 0)) throw BadShape{"the dictionary's HashSize does not match its pairs"};
    std::vector<IntDictionary::Pair> pairs;
    if (withPairs) {
        const auto* array = graph.get<nrbf::ArrayObject>(dict->values[3]);
        if (!array || array->shape != nrbf::ArrayShape::Single || !(array->element == storeClasses().pairType))
            throw BadShape{"the dictionary's KeyValuePairs is not an array of pairs"};
        pairs.reserve(array->values.size());
        const nrbf::ClassInfo* checked = nullptr;  // pairs after the first share its class record
        for (const nrbf::Value& element : array->values) {
            const auto* pair = graph.get<nrbf::ClassObject>(element);
            if (!pair) throw BadShape{"a dictionary pair is not a pair"};
            // A pair with the ClassInfo checked last skips the comparison of names and members;
            // one with a different ClassInfo is compared in full.
            if (pair->info.get() != checked) {
                if (pair->info->name != kPair || !sameMembers(*pair->info, pairMembers()))
                    throw BadShape{"a dictionary pair is not a string key with an Int32 value"};
                checked = pair->info.get();
            }
            pairs.emplace_back(text(graph, pair->values[0], "key"), pair->values[1].primitive.asInt32());
        }
    }
    // The hash size goes in with the pairs because restore replays the additions against it.
    auto restored = IntDictionary::restore(std::move(pairs), version, hashSize);
    if (!restored) throw BadShape{"the dictionary has a repeated key or an impossible HashSize"};
    return std::move(*restored);
}

}  // namespace

nrbf::MemberType FileCodec<IntDictionary>::type() { return MemberType::ofSystemClass(kDictionary); }

nrbf::Value FileCodec<IntDictionary>::write(nrbf::Graph& graph, const IntDictionary& data) {
    // Room for a key string and a pair object per entry, plus 8 more: 3 entries reserve space for
    // 14 further objects.
    graph.objects.reserve(graph.objects.size() + 2 * data.pairs().size() + 8);
    const bool withPairs = data.hashSize() > 0;
    const StoreClasses& classes = storeClasses();
    nrbf::ClassObject dict{withPairs ? classes.dictionary : classes.emptyDictionary, {}, false};
    dict.values.reserve(4);
    // Values carry no names, so they must be pushed in the order of dictionaryMembers: Version,
    // Comparer, HashSize, KeyValuePairs.
    dict.values.push_back(nrbf::Value::of(nrbf::Primitive::int32(data.version())));
    dict.values.push_back(nrbf::Value::to(graph.add(nrbf::ClassObject{classes.comparer, {}, false})));
    dict.values.push_back(nrbf::Value::of(nrbf::Primitive::int32(data.hashSize())));
    if (withPairs) {
        nrbf::ArrayObject array;
        array.lengths = {static_cast<std::int32_t>(data.pairs().size())};
        array.element = classes.pairType;
        array.values.reserve(data.pairs().size());
        // Pairs are written in their stored order, and reading appends them in array order, so a
        // load and save keeps it.
        for (const auto& [key, value] : data.pairs()) {
            nrbf::ClassObject pair{classes.pair, {}, true};
            pair.values = {nrbf::Value::to(graph.addString(key)), nrbf::Value::of(nrbf::Primitive::int32(value))};
            array.values.push_back(nrbf::Value::to(graph.add(std::move(pair))));
        }
        dict.values.push_back(nrbf::Value::to(graph.add(std::move(array))));
    }
    return nrbf::Value::to(graph.add(std::move(dict)));
}

void FileCodec<IntDictionary>::read(const nrbf::Graph& graph, const nrbf::Value& v, const char* name,
                                    IntDictionary& out) {
    // Assigned only once the whole dictionary has been read, so a BadShape leaves `out` as it was.
    out = dictionary(graph, v, name);
}

}  // namespace game::record
