/*
 * Holds the small operations on a record graph: comparing member types, turning primitives into
 * little-endian bits and back, and finding or adding entries by id. addLibrary and add draw from
 * one counter, so ids they hand out do not collide with each other.
 */
#include "engine/serialization/Graph.h"

#include <cstring>

namespace engine::nrbf {

bool MemberType::operator==(const MemberType& other) const {
    if (binary != other.binary) return false;
    // Only the fields that mean something for this kind count; a leftover `primitive` in a String
    // type makes no difference.
    switch (binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: return primitive == other.primitive;
        case BinaryType::SystemClass: return className == other.className;
        case BinaryType::Class: return className == other.className && libraryId == other.libraryId;
        default: return true;
    }
}

Primitive Primitive::single(float value) {
    std::uint32_t raw;
    // Copies the bit pattern, not the number: 1.0f becomes 0x3F800000.
    std::memcpy(&raw, &value, sizeof raw);
    return {PrimitiveType::Single, raw};
}

float Primitive::asSingle() const {
    auto raw = static_cast<std::uint32_t>(bits);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

const Value* ClassObject::member(std::string_view name) const {
    for (std::size_t i = 0; i < info->memberNames.size(); ++i)
        if (info->memberNames[i] == name) return &values[i];
    return nullptr;
}

// The product of the dimensions: 3 by 4 gives 12, and one zero length gives 0. Lengths must not be
// negative.
std::size_t ArrayObject::count() const {
    std::size_t n = 1;
    for (std::int32_t length : lengths) n *= static_cast<std::size_t>(length);
    return n;
}

Primitive ArrayObject::primitiveAt(std::size_t index) const {
    std::size_t size = primitiveSize(element.primitive);
    std::uint64_t bits = 0;
    const std::uint8_t* p = primitives.data() + index * size;
    // The lowest byte comes first: 2C 01 00 00 gives 0x12C, or 300. `index` is not checked and
    // must be below count().
    for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{p[i]} << (8 * i);
    return {element.primitive, bits};
}

void ArrayObject::append(Primitive value) {
    std::size_t size = primitiveSize(value.type);
    for (std::size_t i = 0; i < size; ++i)
        primitives.push_back(static_cast<std::uint8_t>(value.bits >> (8 * i)));
}

const Object* Graph::find(ObjectId id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

std::int32_t Graph::addLibrary(std::string name) {
    std::int32_t id = nextId_++;
    libraries.emplace(id, std::move(name));
    return id;
}

ObjectId Graph::add(Object object) {
    ObjectId id = nextId_++;
    objects.emplace(id, std::move(object));
    return id;
}

ObjectId Graph::addString(std::string_view text) {
    // Only strings added through here are shared; a StringObject passed to add() gets an id of its
    // own.
    auto it = interned_.find(std::string(text));
    if (it != interned_.end()) return it->second;
    ObjectId id = add(StringObject{std::string(text)});
    interned_.emplace(std::string(text), id);
    return id;
}

}  // namespace engine::nrbf
