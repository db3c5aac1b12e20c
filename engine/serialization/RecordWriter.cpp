/*
 * Turns a graph into bytes by draining a queue: run() writes the header, then takes objects from
 * pending_ until none is left. Writing an object's values numbers the objects they refer to and
 * queues those met for the first time, so the queue grows while it is being drained. Strings and
 * structs inside values skip the queue and are written in place. Objects, structs and libraries
 * all draw on the counter next_, so changing the order of lookups changes the ids in the output.
 */
#include "engine/serialization/RecordWriter.h"

#include <stdexcept>

namespace engine::nrbf {
namespace {

class Emitter {
public:
    explicit Emitter(const Graph& graph) : graph_(graph) { ids_.reserve(graph.objects.size()); }

    // Good for one call only: the result is moved out of out_, and the counter and maps keep their
    // state.
    std::string run() {
        out_.reserve(4096);
        u8(RecordType::SerializedStreamHeader);
        // This first lookup gives the root id 1. idOf() leaves the root out of the queue, so it is
        // pushed by hand below.
        i32(idOf(graph_.root));
        i32(-1);
        i32(1);
        i32(0);
        pending_.push_back(graph_.root);
        // Goes by index and copies the id, because object() can append to pending_ and move its
        // storage.
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            ObjectId next = pending_[i];
            object(next, ids_.at(next));
        }
        u8(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    // Throws on an id the graph lacks, so a graph that is not whole ends the write with an
    // exception.
    const Object& find(ObjectId id) const {
        const Object* object = graph_.find(id);
        if (!object) throw std::logic_error("graph refers to missing object " + std::to_string(id));
        return *object;
    }

    // The written id of an object. Like the standard writer, every lookup uses up a
    // number, even one that finds an id already given, unless it asks for the same
    // object as the lookup just before.
    std::int32_t lookup(ObjectId id, bool& fresh) {
        fresh = false;
        if (hasPrevious_ && id == previous_) return previousId_;
        // The argument next_++ is evaluated even when emplace finds the key already there, which
        // is how a repeated lookup uses up a number. Looking up A, B, A, A from the start returns
        // 1, 2, 1, 1: the third call burns 3, the fourth takes the shortcut above, and the next
        // new object gets 4.
        auto [it, inserted] = ids_.emplace(id, next_++);
        fresh = inserted;
        hasPrevious_ = true;
        previous_ = id;
        previousId_ = it->second;
        return it->second;
    }

    // The written id of a referenced object, queueing it the first time it is met.
    std::int32_t idOf(ObjectId id) {
        bool fresh;
        std::int32_t written = lookup(id, fresh);
        // Queueing only on the first meeting writes each object once and lets graphs with cycles
        // come to an end.
        if (fresh && id != graph_.root) pending_.push_back(id);
        return written;
    }

    void u8(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void u8(RecordType type) { u8(static_cast<std::uint8_t>(type)); }
    // Writes the low n bytes, lowest first, whatever the byte order of the machine: 0x0102 with n
    // = 2 gives 02 01.
    void little(std::uint64_t bits, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) u8(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void i32(std::int32_t v) { little(static_cast<std::uint32_t>(v), 4); }
    void primitive(const Primitive& p) { little(p.bits, primitiveSize(p.type)); }
    // The length goes first, seven bits to a byte, low bits first, with the top bit set on every
    // byte but the last. A length of 300 gives AC 02.
    void text(const std::string& s) {
        auto length = static_cast<std::uint32_t>(s.size());
        while (length >= 0x80) {
            u8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        u8(static_cast<std::uint8_t>(length));
        out_ += s;
    }

    // The written id of a library, writing its record the first time it is needed.
    std::int32_t library(std::int32_t graphId) {
        // Can emit a whole record, so it must be called before the first byte of the record that
        // needs the library.
        auto it = libraryIds_.find(graphId);
        if (it != libraryIds_.end()) return it->second;
        std::int32_t id = next_++;
        // Forgets the last lookup, so the next one uses up a number even if it asks for the same
        // object again.
        hasPrevious_ = false;
        libraryIds_.emplace(graphId, id);
        u8(RecordType::BinaryLibrary);
        i32(id);
        text(graph_.libraries.at(graphId));
        return id;
    }

    void memberTypeInfo(const MemberType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(type.primitive)); break;
            case BinaryType::SystemClass: text(type.className); break;
            case BinaryType::Class:
                text(type.className);
                // at() throws unless library() has already run for this id; classObject() and
                // arrayObject() see to that before they come here.
                i32(libraryIds_.at(type.libraryId));
                break;
            default: break;
        }
    }

    void object(ObjectId graphId, std::int32_t id) {
        const Object& obj = find(graphId);
        if (const auto* c = std::get_if<ClassObject>(&obj)) return classObject(*c, id);
        if (const auto* a = std::get_if<ArrayObject>(&obj)) return arrayObject(*a, id);
        u8(RecordType::BinaryObjectString);
        i32(id);
        text(std::get<StringObject>(obj).text);
    }

    void classObject(const ClassObject& c, std::int32_t id) {
        const ClassInfo& info = *c.info;
        // 0 can mean "not described yet" because written ids start at 1 and those of structs are
        // negative.
        std::int32_t metadata = 0;
        for (const auto& [written, writtenId] : classes_)
            if (written == &info || *written == info) {
                metadata = writtenId;
                break;
            }
        if (metadata != 0) {
            u8(RecordType::ClassWithId);
            i32(id);
            i32(metadata);
        } else {
            // A libraryId of 0 marks a system class, which has no library record and no trailing
            // library id.
            std::int32_t libraryId = info.libraryId == 0 ? 0 : library(info.libraryId);
            for (const MemberType& type : info.memberTypes)
                if (type.binary == BinaryType::Class) library(type.libraryId);
            // The id of the first object written with this class is what later ones name as their
            // metadata. It is stored before the values are written, so structs nested in them can
            // already refer back to it.
            classes_.emplace_back(&info, id);
            u8(libraryId == 0 ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
            i32(id);
            text(info.name);
            i32(static_cast<std::int32_t>(info.memberNames.size()));
            for (const std::string& name : info.memberNames) text(name);
            for (const MemberType& type : info.memberTypes) u8(static_cast<std::uint8_t>(type.binary));
            for (const MemberType& type : info.memberTypes) memberTypeInfo(type);
            if (libraryId != 0) i32(libraryId);
        }
        // Expects one value for each member type, in the same order; the count is not checked.
        for (std::size_t i = 0; i < info.memberTypes.size(); ++i) value(info.memberTypes[i], c.values[i]);
    }

    void arrayObject(const ArrayObject& a, std::int32_t id) {
        bool single = a.shape == ArrayShape::Single;
        if (single && a.element.binary == BinaryType::Primitive) {
            u8(RecordType::ArraySinglePrimitive);
            i32(id);
            i32(a.lengths[0]);
            u8(static_cast<std::uint8_t>(a.element.primitive));
            // The elements are copied as they stand, so a.primitives must already hold them in
            // their on-disk form.
            out_.append(a.primitives.begin(), a.primitives.end());
            return;
        }
        if (single && (a.element.binary == BinaryType::Object || a.element.binary == BinaryType::String)) {
            u8(a.element.binary == BinaryType::Object ? RecordType::ArraySingleObject : RecordType::ArraySingleString);
            i32(id);
            i32(a.lengths[0]);
        } else {
            if (a.element.binary == BinaryType::Class) library(a.element.libraryId);
            u8(RecordType::BinaryArray);
            i32(id);
            u8(static_cast<std::uint8_t>(a.shape));
            i32(static_cast<std::int32_t>(a.lengths.size()));
            for (std::int32_t length : a.lengths) i32(length);
            u8(static_cast<std::uint8_t>(a.element.binary));
            memberTypeInfo(a.element);
        }
        if (a.element.binary == BinaryType::Primitive) out_.append(a.primitives.begin(), a.primitives.end());
        else
            for (const Value& v : a.values) value(a.element, v);
    }

    void value(const MemberType& type, const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null: u8(RecordType::ObjectNull); return;
            case Value::Kind::Primitive:
                // A slot not declared primitive needs the type spelled out before the value. An
                // Int32 of 5 in an Object slot becomes 8, 8, 5, 0, 0, 0, while in an Int32 slot it
                // is just the last four bytes.
                if (type.binary != BinaryType::Primitive) {
                    u8(RecordType::MemberPrimitiveTyped);
                    u8(static_cast<std::uint8_t>(v.primitive.type));
                }
                primitive(v.primitive);
                return;
            case Value::Kind::Reference: break;
        }
        const Object& target = find(v.reference);
        if (const auto* c = std::get_if<ClassObject>(&target); c && c->valueType) {
            // A struct has no identity: a new negative id wherever it is written.
            return classObject(*c, -(next_++));
        }
        if (std::holds_alternative<StringObject>(target)) {
            bool fresh;
            // Uses lookup() and not idOf(), which would queue the string and have it written a
            // second time.
            std::int32_t id = lookup(v.reference, fresh);
            if (fresh) {
                u8(RecordType::BinaryObjectString);
                i32(id);
                text(std::get<StringObject>(target).text);
            } else {
                u8(RecordType::MemberReference);
                i32(id);
            }
            return;
        }
        // The target may not be written yet; idOf() fixes its id now and the queue brings its
        // record later.
        u8(RecordType::MemberReference);
        i32(idOf(v.reference));
    }

    // Held by reference, and classes_ points into it, so the graph must outlive the emitter and
    // stay unchanged.
    const Graph& graph_;
    std::string out_;
    std::int32_t next_ = 1;
    bool hasPrevious_ = false;
    ObjectId previous_ = 0;
    std::int32_t previousId_ = 0;
    std::unordered_map<ObjectId, std::int32_t> ids_;
    std::unordered_map<std::int32_t, std::int32_t> libraryIds_;
    std::vector<std::pair<const ClassInfo*, std::int32_t>> classes_;
    std::vector<ObjectId> pending_;  // in the order met; written front to back
};

}  // namespace

std::string writeGraph(const Graph& graph) { return Emitter(graph).run(); }

}  // namespace engine::nrbf
