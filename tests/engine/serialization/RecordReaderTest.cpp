// The reader against damaged and hostile input: every case must come back
// unreadable, cleanly, with a reason; sanitizers catch any read past the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"

namespace engine::nrbf {
namespace {

// Little helper to spell out records byte by byte.
struct Bytes {
    std::string s;
    // Takes an int so that values above 127, such as 0xFF, can be passed without a cast. Returning
    // the object lets a record be written as one chain.
    Bytes& u8(int b) {
        s.push_back(static_cast<char>(b));
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        // Lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F. The value is made unsigned before the
        // shift so that negative ids give their plain bit pattern, -1 becoming four FF bytes.
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Writes the length as one byte, so text must stay under 128 bytes: in this format a set top
    // bit means that the length goes on in the next byte.
    Bytes& str(const std::string& text) {
        u8(static_cast<int>(text.size()));
        s += text;
        return *this;
    }
    // Record type 0, the root's id, the header id, then format version 1.0. The default root of 1
    // matches the id that boxHolding gives its box.
    Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& end() { return u8(11); }
};

// A class "Box" with one Object member, in library 2, as object `id`.
Bytes& boxRecord(Bytes& b, std::int32_t id) {
    // Stops after the description of the class. The value of "item" must be the very next thing
    // written, or the reader takes whatever follows for it.
    return b.u8(5).i32(id).str("Box").i32(1).str("item").u8(2).i32(2);
}

// The library record comes first because the box refers to library 2 by its id. No end record is
// added, so a case can append end(), leave it out, or put stray bytes after it.
Bytes boxHolding(const std::function<void(Bytes&)>& item) {
    Bytes b;
    b.header().u8(12).i32(2).str("Lib");
    boxRecord(b, 1);
    item(b);
    return b;
}

// A struct "S" written in place, holding another S, `depth` levels deep.
Bytes nestedStructs(int depth) {
    Bytes b;
    b.header().u8(12).i32(2).str("Lib");
    boxRecord(b, 1);
    // Each level gets its own negative id, -10, -11 and so on, so that no id is used twice and
    // depth is the only thing under test. The level ends by announcing one member, whose value is
    // the next struct.
    for (int i = 0; i < depth; ++i) b.u8(4).i32(-10 - i).str("S").i32(1).str("inner").u8(2);
    // A null fills the member of the innermost struct; without it the end record would be read as
    // that value.
    b.u8(10);
    return b.end();
}

// Builds one object with each kind of member the round trip checks: a string used twice, a
// two-dimensional array, a negative number, and a list that mixes null, a number and a string.
// Names, types and values run in parallel, so a new member needs an entry at the same position in
// all three.
Graph sampleGraph() {
    Graph g;
    std::int32_t lib = g.addLibrary("Lib, Version=0.0.0.0");
    auto info = std::make_shared<ClassInfo>();
    info->name = "Record";
    info->libraryId = lib;
    info->memberNames = {"name", "grid", "count", "things", "alias"};
    info->memberTypes = {MemberType::ofString(), MemberType::ofSystemClass("System.Boolean[,]"),
                         MemberType::ofPrimitive(PrimitiveType::Int32), {BinaryType::ObjectArray, {}, {}, 0},
                         MemberType::ofString()};
    ArrayObject grid;
    grid.shape = ArrayShape::Rectangular;
    grid.lengths = {2, 3};
    grid.element = MemberType::ofPrimitive(PrimitiveType::Boolean);
    // 2 x 3 lengths need six values; the odd positions are true, so position 5 reads true and
    // position 4 false.
    for (int i = 0; i < 6; ++i) grid.append(Primitive::boolean(i % 2 == 1));
    ArrayObject things;
    things.element.binary = BinaryType::Object;
    things.lengths = {3};
    things.values = {Value::null(), Value::of(Primitive::single(-2.5f)), Value::to(g.addString("dois"))};
    ClassObject root{info, {}, false};
    root.values = {Value::to(g.addString("um")), Value::to(g.add(std::move(grid))),
                   Value::of(Primitive::int32(-7)), Value::to(g.add(std::move(things))),
                   Value::to(g.addString("um"))};
    // Added last, because its values hold references to strings and arrays that must already be in
    // the graph.
    g.root = g.add(std::move(root));
    return g;
}

TEST(RecordReader, WrittenGraphReadsBackWithEveryValue) {
    std::string bytes = writeGraph(sampleGraph());
    std::string error;
    auto g = readGraph(bytes, &error);
    ASSERT_TRUE(g) << error;
    const auto* root = std::get_if<ClassObject>(g->find(g->root));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->info->name, "Record");
    EXPECT_EQ(g->get<StringObject>(*root->member("name"))->text, "um");
    // Equal strings are one object: the second use is a reference to the first.
    EXPECT_EQ(root->member("alias")->reference, root->member("name")->reference);
    const auto* grid = g->get<ArrayObject>(*root->member("grid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(grid->primitiveAt(5).asBoolean());
    EXPECT_FALSE(grid->primitiveAt(4).asBoolean());
    EXPECT_EQ(root->member("count")->primitive.asInt32(), -7);
    const auto* things = g->get<ArrayObject>(*root->member("things"));
    ASSERT_TRUE(things);
    EXPECT_EQ(things->values[0].kind, Value::Kind::Null);
    EXPECT_EQ(things->values[1].primitive.asSingle(), -2.5f);
    EXPECT_EQ(g->get<StringObject>(things->values[2])->text, "dois");
    // Writing the graph that was read must give the same bytes again, which also covers ids, order
    // and types not looked at one by one above.
    EXPECT_EQ(writeGraph(*g), bytes);
}

TEST(RecordReader, EveryTruncationIsUnreadable) {
    std::string bytes = writeGraph(sampleGraph());
    // Stops one byte short of the full length, so the longest prefix lacks just the final byte and
    // the complete message is never among them.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(readGraph(std::string_view(bytes).substr(0, n), &error)) << "prefix of " << n;
        EXPECT_FALSE(error.empty());
    }
}

// The reason is a fragment of the expected message, not the whole of it.
struct HostileCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

// Most entries are valid up to a single defect, so that the check they name is the one that
// refuses them. A new entry should keep the rest of its bytes valid too, or an earlier check
// answers first.
std::vector<HostileCase> hostileCases() {
    // Some values need working out. The length bytes FF 7F mean 127 + 127 * 128 = 16383, far more
    // than the file holds. C3 28 starts a two-byte character but does not continue it, and C0 80
    // spells a zero in two bytes where one is enough. The rectangular array asks for 0x10000
    // cubed, 2^48 elements, a product that wraps to 0 in 32 bits and would then look small enough.
    return {
        {"empty", "", "ends early"},
        {"no header", Bytes{}.u8(11).s, "no serialization header"},
        {"other format version", Bytes{}.u8(0).i32(1).i32(-1).i32(2).i32(0).end().s, "format version"},
        {"bytes after the end", (boxHolding([](Bytes& b) { b.u8(10); }).end().u8(0)).s, "after the message end"},
        {"missing root", Bytes{}.header(5).u8(6).i32(1).str("x").end().s, "root object 5 missing"},
        {"reference to nothing", boxHolding([](Bytes& b) { b.u8(9).i32(77); }).end().s, "missing object 77"},
        {"same id twice", boxHolding([](Bytes& b) { b.u8(6).i32(1).str("x"); }).end().s, "used twice"},
        {"string longer than the file", boxHolding([](Bytes& b) { b.u8(6).i32(3).u8(0xFF).u8(0x7F); }).s,
         "ends early"},
        {"malformed UTF-8", boxHolding([](Bytes& b) { b.u8(6).i32(3).u8(2).u8(0xC3).u8(0x28); }).end().s,
         "not UTF-8"},
        {"overlong UTF-8", boxHolding([](Bytes& b) { b.u8(6).i32(3).u8(2).u8(0xC0).u8(0x80); }).end().s,
         "not UTF-8"},
        {"huge primitive array",
         Bytes{}.header().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).end().s, "larger than the file"},
        {"huge object array", Bytes{}.header().u8(16).i32(1).i32(0x7FFFFFFF).u8(10).end().s,
         "larger than the file"},
        {"rectangular array whose size overflows",
         Bytes{}.header().u8(7).i32(1).u8(2).i32(3).i32(0x10000).i32(0x10000).i32(0x10000).u8(0).u8(1).end().s,
         "larger than the file"},
        {"negative array length", Bytes{}.header().u8(15).i32(1).i32(-1).u8(8).end().s, "negative"},
        {"jagged array", Bytes{}.header().u8(7).i32(1).u8(1).i32(1).i32(0).u8(2).end().s, "array shape"},
        {"boolean that is neither", Bytes{}.header().u8(15).i32(1).i32(1).u8(1).u8(2).end().s, "boolean"},
        {"unsupported primitive", Bytes{}.header().u8(15).i32(1).i32(1).u8(5).u8(0).end().s, "primitive type"},
        {"null run", boxHolding([](Bytes& b) { b.u8(13).u8(200); }).end().s, "not allowed in a value"},
        {"unknown record", Bytes{}.header().u8(42).end().s, "record type 42"},
        {"class of an unknown library", Bytes{}.header().u8(5).i32(1).str("C").i32(0).i32(9).end().s,
         "unknown library"},
        {"class refers to unknown metadata", Bytes{}.header().u8(1).i32(1).i32(4).end().s, "unknown metadata"},
        {"reference to a struct",
         boxHolding([](Bytes& b) { b.u8(4).i32(-3).str("S").i32(1).str("self").u8(2).u8(9).i32(-3); }).end().s,
         "missing object -3"},
        {"nested too deeply", nestedStructs(kMaxDepth + 2).s, "nested too deeply"},
    };
}

TEST(RecordReader, HostileInputIsUnreadableWithAReason) {
    for (const HostileCase& c : hostileCases()) {
        std::string error;
        EXPECT_FALSE(readGraph(c.bytes, &error)) << c.name;
        // Looking for the fragment shows that the input was refused for the intended cause and not
        // by some other check, while the rest of the wording stays free.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// The depth counts the structs inside the box. This takes kMaxDepth of them and the hostile list
// kMaxDepth + 2, so the answer for the one depth between is not pinned.
TEST(RecordReader, NestingUpToTheLimitIsRead) {
    std::string error;
    EXPECT_TRUE(readGraph(nestedStructs(kMaxDepth).s, &error)) << error;
}

}  // namespace
}  // namespace engine::nrbf
