/*
 * Reads a binary record stream into a Graph in one forward pass. Parser::run takes the header and
 * the top-level records; object() and value() call each other for whatever is nested, and all
 * reading goes through take(), which moves pos_. Objects enter the graph as soon as their id is
 * read, class layouts are kept for later records to reuse, and references are collected and
 * checked once every record is in. A broken rule throws Unreadable from any depth, and readGraph
 * turns it into an empty result with a message.
 */
#include "engine/serialization/RecordReader.h"

#include <cstring>
#include <limits>

namespace engine::nrbf {
namespace {

// Thrown by the parser and caught in readGraph, so it does not reach callers. The offset counts
// from the start of the input.
struct Unreadable {
    std::size_t offset;
    std::string what;
};

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    // Save files are nearly all ASCII: skip it eight bytes at a time.
    for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
        // memcpy because the text may start at any address, where a direct eight-byte load could
        // be misaligned.
        std::memcpy(&word, text.data() + i, 8);
        // The mask picks the top bit of each of the eight bytes, which ASCII leaves clear. On a
        // hit `i` still stands at the start of the block, and the loop below takes over from
        // there; it also handles a tail shorter than eight bytes.
        if (word & 0x8080808080808080u) break;
    }
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        std::uint32_t code;
        if (c < 0x80) { ++i; continue; }
        // The lead byte gives the number of bytes that follow and the top bits of the code. C0 and
        // C1 are left out because they could only start an overlong form, and lead bytes above F4
        // would go past the last code point.
        if (c >= 0xC2 && c <= 0xDF) { extra = 1; code = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { extra = 2; code = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { extra = 3; code = c & 0x07; }
        else return false;
        // The sequence needs extra + 1 bytes, so having exactly `extra` left is already too few.
        if (extra >= text.size() - i) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses codes written longer than needed (E0 80 80 would be 0), codes above the Unicode
        // range, and surrogates, which UTF-8 may not hold. Two-byte forms need no test for length,
        // as their lead byte starts at C2.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

class Parser {
public:
    // Only views the bytes, so they must stay alive until run() returns.
    explicit Parser(std::string_view bytes) : bytes_(bytes) {
        // An object record takes at least six bytes; most take far more.
        graph_.objects.reserve(bytes.size() / 32 + 8);
    }

    // Good for one call, since the finished graph is moved out at the end.
    Graph run() {
        if (u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            failAt(0, "no serialization header");
        graph_.root = i32();
        if (i32() != -1) fail("header id is not -1");
        if (i32() != 1 || i32() != 0) fail("format version is not 1.0");
        for (;;) {
            // Remembers where the type byte stands, so an error names the record's start and not
            // the byte after it.
            std::size_t at = pos_;
            auto type = static_cast<RecordType>(u8());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                library();
                continue;
            }
            if (!isObjectRecord(type)) failAt(at, "record type " + std::to_string(int(type)) + " not allowed here");
            // The returned id is not needed: top-level objects are reached through references or
            // the root id.
            object(type, 0, false);
        }
        if (pos_ != bytes_.size()) fail("bytes after the message end");
        // References may point forward to records that come later, so they can be judged only now.
        // The saved offset leads the message back to the reference itself.
        for (const auto& [id, offset] : references_)
            if (!referable(id)) failAt(offset, "reference to missing object " + std::to_string(id));
        if (!referable(graph_.root)) fail("root object " + std::to_string(graph_.root) + " missing");
        return std::move(graph_);
    }

    // Reports the current position, which is just past what was last read. Where the start of an
    // item tells more, callers save it and use failAt.
    [[noreturn]] void fail(std::string what) const { throw Unreadable{pos_, std::move(what)}; }
    [[noreturn]] static void failAt(std::size_t at, std::string what) { throw Unreadable{at, std::move(what)}; }

private:
    // Records that may stand on their own. Nulls, references and boxed primitives make sense only
    // as a member or an element, and value() reads those.
    static bool isObjectRecord(RecordType type) {
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return true;
            default: return false;
        }
    }

    // A struct written in place has no identity, so nothing may refer to it.
    bool referable(ObjectId id) const {
        const Object* object = graph_.find(id);
        if (!object) return false;
        const auto* c = std::get_if<ClassObject>(object);
        return !(c && c->valueType);
    }

    std::size_t left() const { return bytes_.size() - pos_; }

    // The one place that moves pos_, so this test bounds every read. Comparing with left() avoids
    // the overflow that pos_ + n could have. The result points into the input and is not a copy.
    std::string_view take(std::size_t n) {
        if (n > left()) fail("ends early");
        std::string_view out = bytes_.substr(pos_, n);
        pos_ += n;
        return out;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)[0]); }

    // Builds the number by shifts, so the host's byte order does not matter: 2A 00 00 00 gives 42.
    // `n` may be at most 8.
    std::uint64_t little(std::size_t n) {
        std::string_view raw = take(n);
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < n; ++i) bits |= std::uint64_t{static_cast<std::uint8_t>(raw[i])} << (8 * i);
        return bits;
    }

    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(little(4))); }

    // A count that the bytes left must be able to hold at `minBytesEach` each.
    std::size_t count(std::int32_t n, std::size_t minBytesEach, const char* what) {
        // The sign is tested before the cast, which would turn -1 into a huge size.
        if (n < 0) fail(std::string("negative ") + what);
        // Dividing instead of multiplying cannot overflow: with 1000 bytes left, at most 250 items
        // of 4 bytes pass. Callers reserve memory by this count, so a false one stops here. A
        // `minBytesEach` of 0 turns the test off.
        if (minBytesEach > 0 && static_cast<std::size_t>(n) > left() / minBytesEach)
            fail(std::string(what) + " larger than the file");
        return static_cast<std::size_t>(n);
    }

    // The length comes first, seven bits a byte with the lowest first, and a set top bit means
    // another byte follows: AC 02 is 44 + 2 * 128 = 300.
    std::string text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // The fifth byte is read at shift 28; a sixth would come at 35, beyond the width of
            // `length`.
            if (shift > 28) fail("string length takes more than 5 bytes");
            std::uint8_t b = u8();
            length |= std::uint32_t{b & 0x7Fu} << shift;
            if (!(b & 0x80)) break;
        }
        if (length > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            fail("string length out of range");
        std::size_t at = pos_;
        std::string_view raw = take(length);
        if (!isValidUtf8(raw)) failAt(at, "string is not UTF-8");
        return std::string(raw);
    }

    // Claims the id at once, so objects nested inside this one cannot take it too.
    template <class T>
    T& claim(std::int32_t id, std::size_t at, ObjectId& claimed) {
        if (id == 0) failAt(at, "object id 0");
        // Puts in an empty T to be filled by the caller. The reference stays good while nested
        // objects are added, because an unordered_map leaves its elements in place when it grows.
        auto [it, fresh] = graph_.objects.emplace(id, T{});
        if (!fresh) failAt(at, "object id " + std::to_string(id) + " used twice");
        claimed = id;
        return std::get<T>(it->second);
    }

    void library() {
        std::size_t at = pos_;
        std::int32_t id = i32();
        // Library ids are compared only with other libraries, so an object may carry the same
        // number.
        if (id == 0 || graph_.libraries.contains(id)) failAt(at, "bad library id");
        graph_.libraries.emplace(id, text());
    }

    PrimitiveType primitiveType() {
        std::size_t at = pos_;
        auto type = static_cast<PrimitiveType>(u8());
        // A size of 0 marks a type this reader does not take. Refusing it here also keeps
        // elementCount from dividing by zero.
        if (primitiveSize(type) == 0) failAt(at, "unsupported primitive type " + std::to_string(int(type)));
        return type;
    }

    Primitive primitive(PrimitiveType type) {
        std::size_t at = pos_;
        Primitive p{type, little(primitiveSize(type))};
        if (type == PrimitiveType::Boolean && p.bits > 1) failAt(at, "boolean is neither 0 nor 1");
        return p;
    }

    // Reads what follows the type byte for this kind: a primitive type, a class name, a class name
    // with library id, or nothing.
    MemberType memberType(BinaryType binary) {
        MemberType type;
        type.binary = binary;
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = primitiveType(); break;
            case BinaryType::SystemClass: type.className = text(); break;
            case BinaryType::Class:
                type.className = text();
                type.libraryId = i32();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: fail("unknown member type " + std::to_string(int(binary)));
        }
        return type;
    }

    // A library has to be read before anything that names it, so an id not seen yet is an error.
    void knownLibrary(std::int32_t id) {
        if (!graph_.libraries.contains(id)) fail("unknown library " + std::to_string(id));
    }

    std::shared_ptr<const ClassInfo> classInfo(bool system) {
        auto info = std::make_shared<ClassInfo>();
        info->name = text();
        // Each member takes at least one byte for the length of its name, which bounds the count.
        std::size_t members = count(i32(), 1, "member count");
        info->memberNames.reserve(members);
        for (std::size_t i = 0; i < members; ++i) info->memberNames.push_back(text());
        std::vector<BinaryType> binaries;
        binaries.reserve(members);
        // All the type bytes stand together ahead of the extra data of the first member, so they
        // are gathered here and memberType runs in a second loop.
        for (std::size_t i = 0; i < members; ++i) binaries.push_back(static_cast<BinaryType>(u8()));
        info->memberTypes.reserve(members);
        for (BinaryType binary : binaries) info->memberTypes.push_back(memberType(binary));
        if (!system) {
            info->libraryId = i32();
            knownLibrary(info->libraryId);
        }
        // Checked after the whole layout is read, for system classes too, since their members may
        // name library classes.
        for (const MemberType& type : info->memberTypes)
            if (type.binary == BinaryType::Class) knownLibrary(type.libraryId);
        return info;
    }

    // Reads an object record whose type byte has been read; returns its id.
    ObjectId object(RecordType type, int depth, bool inPlace) {
        // Each nested object is another level of recursion, so the limit keeps a deeply nested
        // input from using up the stack.
        if (depth > kMaxDepth) fail("nested too deeply");
        std::size_t at = pos_;
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                ObjectId id;
                auto& object = claim<ClassObject>(i32(), at, id);
                std::shared_ptr<const ClassInfo> info;
                if (type == RecordType::ClassWithId) {
                    // This record carries no layout of its own; it names the id of an earlier
                    // object whose layout it shares.
                    std::int32_t metadata = i32();
                    auto it = classes_.find(metadata);
                    if (it == classes_.end()) failAt(at, "class record refers to unknown metadata");
                    info = it->second;
                } else {
                    info = classInfo(type == RecordType::SystemClassWithMembersAndTypes);
                    // Stored before the values are read, so an object nested in a member can
                    // already reuse this layout, as the next node of a linked list does.
                    classes_.emplace(id, info);
                }
                object.valueType = inPlace;
                object.values.reserve(info->memberTypes.size());
                // The layout alone says how to read what follows, so values come in member order,
                // one for each type.
                for (const MemberType& member : info->memberTypes) object.values.push_back(value(member, depth));
                object.info = std::move(info);
                return id;
            }
            case RecordType::BinaryObjectString: {
                ObjectId id;
                auto& string = claim<StringObject>(i32(), at, id);
                string.text = text();
                return id;
            }
            case RecordType::ArraySinglePrimitive: {
                ObjectId id;
                auto& array = claim<ArrayObject>(i32(), at, id);
                array.lengths = {i32()};
                array.element = MemberType::ofPrimitive(primitiveType());
                primitiveElements(array);
                return id;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                ObjectId id;
                auto& array = claim<ArrayObject>(i32(), at, id);
                array.lengths = {i32()};
                // Neither record names an element type, so it follows from the record type.
                array.element.binary = type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
                valueElements(array, depth);
                return id;
            }
            case RecordType::BinaryArray: {
                ObjectId id;
                auto& array = claim<ArrayObject>(i32(), at, id);
                array.shape = static_cast<ArrayShape>(u8());
                if (array.shape != ArrayShape::Single && array.shape != ArrayShape::Rectangular)
                    fail("unsupported array shape " + std::to_string(int(array.shape)));
                // Each dimension takes a four-byte length, so the rank is bounded before the loop
                // reads any.
                std::size_t rank = count(i32(), 4, "array rank");
                if (rank == 0 || (array.shape == ArrayShape::Single && rank != 1)) fail("bad array rank");
                for (std::size_t i = 0; i < rank; ++i) array.lengths.push_back(i32());
                array.element = memberType(static_cast<BinaryType>(u8()));
                if (array.element.binary == BinaryType::Class) knownLibrary(array.element.libraryId);
                // Primitive elements lie bare one after another and are kept as raw bytes. All
                // others, arrays of arrays included, are read as one value each.
                if (array.element.binary == BinaryType::Primitive) primitiveElements(array);
                else valueElements(array, depth);
                return id;
            }
            default: failAt(at, "record type " + std::to_string(int(type)) + " not allowed here");
        }
    }

    // Total element count, believed only as far as the bytes left can hold it.
    std::size_t elementCount(const ArrayObject& array, std::size_t minBytesEach) {
        std::size_t total = 1;
        for (std::int32_t length : array.lengths) {
            // Passes 0 to test only the sign, because one length alone says little: 1000000 by 0
            // is an empty array. The total is held against the bytes left below.
            std::size_t n = count(length, 0, "array length");
            // Tested before multiplying, so the product stays within the range of a signed 32-bit
            // integer: 70000 by 70000 fails because 70000 is more than 2147483647 / 70000 = 30678.
            if (n != 0 && total > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) / n)
                fail("array larger than the file");
            total *= n;
        }
        if (total > left() / minBytesEach) fail("array larger than the file");
        return total;
    }

    void primitiveElements(ArrayObject& array) {
        std::size_t size = primitiveSize(array.element.primitive);
        std::size_t n = elementCount(array, size);
        std::size_t at = pos_;
        // elementCount has bounded n by the bytes left, so the product cannot overflow. The bytes
        // are kept in file order, which is the form primitiveAt reads.
        std::string_view raw = take(n * size);
        array.primitives.assign(raw.begin(), raw.end());
        if (array.element.primitive == PrimitiveType::Boolean)
            for (std::size_t i = 0; i < n; ++i)
                if (array.primitives[i] > 1) failAt(at + i, "boolean is neither 0 nor 1");
    }

    void valueElements(ArrayObject& array, int depth) {
        // Even a null element takes one byte for its record type, hence the minimum of 1. That
        // also keeps the reserve below in proportion to the input.
        std::size_t n = elementCount(array, 1);
        array.values.reserve(n);
        for (std::size_t i = 0; i < n; ++i) array.values.push_back(value(array.element, depth));
    }

    // One member or element value of the given declared type.
    Value value(const MemberType& type, int depth) {
        // A member declared primitive has no record type byte in front of it; its bytes start at
        // once.
        if (type.binary == BinaryType::Primitive) return Value::of(primitive(type.primitive));
        std::size_t at = pos_;
        auto record = static_cast<RecordType>(u8());
        // Library records may stand right before the object that needs them. They are taken in and
        // are not a value themselves, so `at` moves on to the record that is.
        while (record == RecordType::BinaryLibrary) {
            library();
            at = pos_;
            record = static_cast<RecordType>(u8());
        }
        switch (record) {
            case RecordType::ObjectNull: return Value::null();
            case RecordType::MemberReference: {
                ObjectId id = i32();
                // The target may not have been read yet, so only the id and its place are noted
                // for run() to check.
                references_.emplace_back(id, at);
                return Value::to(id);
            }
            case RecordType::BinaryObjectString: return Value::to(object(record, depth + 1, false));
            case RecordType::MemberPrimitiveTyped:
                // A member of a known type has no use for a box; only one declared Object needs
                // the type written with the value.
                if (type.binary != BinaryType::Object) failAt(at, "boxed primitive in a typed member");
                return Value::of(primitive(primitiveType()));
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                if (type.binary != BinaryType::Class && type.binary != BinaryType::SystemClass &&
                    type.binary != BinaryType::Object)
                    failAt(at, "object in place where the member type does not allow one");
                // An object written in place counts as a struct, so it is marked as one and
                // referable() refuses references to it. Strings above pass false and can be
                // shared.
                return Value::to(object(record, depth + 1, true));
            // Arrays end up here too: a member holds an array by reference, and the array itself
            // is a top-level record.
            default: failAt(at, "record type " + std::to_string(int(record)) + " not allowed in a value");
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    Graph graph_;
    // Layouts by the id of the object that brought them; objects of one class share a single
    // ClassInfo.
    std::unordered_map<ObjectId, std::shared_ptr<const ClassInfo>> classes_;
    std::vector<std::pair<ObjectId, std::size_t>> references_;
};

}  // namespace

// `error` may be null when the caller wants no message, and it is left untouched on success.
std::optional<Graph> readGraph(std::string_view bytes, std::string* error) {
    Parser parser(bytes);
    try {
        return parser.run();
    } catch (const Unreadable& e) {
        if (error) *error = "byte " + std::to_string(e.offset) + ": " + e.what;
        return std::nullopt;
    }
}

}  // namespace engine::nrbf
