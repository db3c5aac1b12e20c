#pragma once
// An object graph as the binary record format stores it: classes with named, typed
// members, arrays and strings, keyed by object id. The reader produces one and the
// writer consumes one; the game's save records translate to and from it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/serialization/RecordTypes.h"

namespace engine::nrbf {

using ObjectId = std::int32_t;

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;                           // SystemClass and Class only
    std::int32_t libraryId = 0;                      // Class only

    static MemberType ofPrimitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, 0}; }
    static MemberType ofPrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, 0};
    }
    static MemberType ofString() { return {BinaryType::String, {}, {}, 0}; }
    static MemberType ofSystemClass(std::string name) {
        return {BinaryType::SystemClass, {}, std::move(name), 0};
    }
    bool operator==(const MemberType& other) const;
};

// A primitive value with its little-endian bits.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;

    static Primitive boolean(bool value) { return {PrimitiveType::Boolean, value ? 1u : 0u}; }
    static Primitive int32(std::int32_t value) {
        return {PrimitiveType::Int32, static_cast<std::uint32_t>(value)};
    }
    static Primitive single(float value);

    bool asBoolean() const { return bits != 0; }
    std::int32_t asInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    float asSingle() const;
    bool operator==(const Primitive&) const = default;
};

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    Primitive primitive;
    ObjectId reference = 0;

    static Value null() { return {}; }
    static Value of(Primitive p) { return {Kind::Primitive, p, 0}; }
    static Value to(ObjectId id) { return {Kind::Reference, {}, id}; }
    bool operator==(const Value&) const = default;
};

struct ClassInfo {
    std::string name;
    std::int32_t libraryId = 0;  // 0: a system class, which needs no library record
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    bool operator==(const ClassInfo&) const = default;
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;  // one per member, in member order
    bool valueType = false;     // written inline where it is used, like a struct

    // The value of the member called `name`, or nullptr.
    const Value* member(std::string_view name) const;
};

struct ArrayObject {
    ArrayShape shape = ArrayShape::Single;
    std::vector<std::int32_t> lengths;  // one per dimension
    MemberType element;
    std::vector<std::uint8_t> primitives;  // raw little-endian elements, for Primitive elements
    std::vector<Value> values;             // otherwise

    std::size_t count() const;
    // Element `index` of a primitive array, and appending one when building.
    Primitive primitiveAt(std::size_t index) const;
    void append(Primitive value);
};

struct StringObject {
    std::string text;  // UTF-8
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

class Graph {
public:
    ObjectId root = 0;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::unordered_map<ObjectId, Object> objects;

    const Object* find(ObjectId id) const;
    template <class T>
    const T* get(const Value& value) const {
        if (value.kind != Value::Kind::Reference) return nullptr;
        const Object* object = find(value.reference);
        return object ? std::get_if<T>(object) : nullptr;
    }

    // Building: each call returns the id of what it added.
    std::int32_t addLibrary(std::string name);
    ObjectId add(Object object);
    // Equal texts share one object, as interned strings do in a standard writer.
    ObjectId addString(std::string_view text);

private:
    ObjectId nextId_ = 1;
    std::unordered_map<std::string, ObjectId> interned_;
};

}  // namespace engine::nrbf
