// Truck and accessory records on disk: round trips, missing and unreadable files,
// and the strict shape a file must have to be loaded.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"
#include "game/Save/AccessoriesDatabase.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "game/Save/RecordFile.h"
#include "tests/peer/Scenarios.h"
#include "tests/support/TempDataFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace nrbf = engine::nrbf;
using engine::LogCapture;

// A truck record with its members changed from those of a new one.
PartsData everyMemberChanged() { return std::get<PartsData>(boleia::testing::buildScenario("parts-edited")); }

// Any name containing ".corrupt-" counts. Directory order is unspecified, so callers assert that
// exactly one file was found before they use the first.
std::vector<fs::path> movedAside(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(entry.path());
    return out;
}

// Compares the whole record, so a member that is written but not read back, or the reverse, shows
// up as long as the scenario gives it a value unlike a new record's. The slot number passed to the
// save becomes the digit in the file name.
TEST(PartesDatabase, KeepsEveryMemberOfATruckRecord) {
    boleia::testing::TempDataFolder folder;
    PartsData saved = everyMemberChanged();
    ASSERT_TRUE(PartesDatabase::SaveParts(saved, 3));
    EXPECT_TRUE(fs::exists(folder.path() / "PDB3.max"));
    auto loaded = PartesDatabase::LoadParts(3);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, saved);
}

TEST(AccessoriesDatabase, KeepsEveryMemberOfAnAccessoriesRecord) {
    boleia::testing::TempDataFolder folder;
    AccessoriesData saved;
    // In an 8x16x16 grid stored row by row these cells sit at 7*256 + 15*16 + 15 = 2047, at 1, and
    // at 3*256 + 2*16 + 1 = 801. That covers the last cell and two whose place would change if the
    // indices were written in another order.
    saved.accessories[7][15][15] = saved.accessories[0][0][1] = saved.accessories[3][2][1] = true;
    saved.accessoryOn[4] = 2;
    // A negative value shows that the sign survives the trip.
    saved.accessoryVarOn[15] = -3;
    ASSERT_TRUE(AccessoriesDatabase::SaveAccessories(saved, 2));
    EXPECT_TRUE(fs::exists(folder.path() / "ADB2.max"));
    auto loaded = AccessoriesDatabase::LoadAccessories(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, saved);
}

TEST(SaveFiles, MissingRecordsYieldNoneWithTheErrorLine) {
    boleia::testing::TempDataFolder folder;
    // The capture has to exist before the loads. The whole list is compared, so an extra line, a
    // missing one or another order fails the test.
    LogCapture log;
    EXPECT_FALSE(PartesDatabase::LoadParts(9));
    EXPECT_FALSE(AccessoriesDatabase::LoadAccessories(1));
    EXPECT_EQ(log.lines(), (std::vector<engine::LogLine>{
                               {engine::LogLevel::Error,
                                "Não tem save de partes, criando um... " + (folder.path() / "PDB9.max").string()},
                               {engine::LogLevel::Error, "Não tem save de acessórios, criando um... " +
                                                             (folder.path() / "ADB1.max").string()},
                           }));
}

TEST(SaveFiles, ARecordOfAnotherClassIsTreatedAsMissingAndKept) {
    boleia::testing::TempDataFolder folder;
    fs::path file = folder.path() / "PDB1.max";
    // A well-formed file of the wrong class: it parses as a record graph, so the refusal must come
    // from checking the class and not from damaged bytes.
    std::string other = AccessoriesDataFile::write(AccessoriesData{});
    ASSERT_TRUE(engine::writeFileAtomically(file, other));
    LogCapture log;
    EXPECT_FALSE(PartesDatabase::LoadParts(1));
    EXPECT_TRUE(log.contains("Não tem save de partes, criando um... " + file.string()));
    // Nothing lost: the file is moved aside whole, and the log says where.
    auto aside = movedAside(folder.path());
    // Stops here when nothing was moved, as the lines below index the first entry.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::readFile(aside[0]), other);
    EXPECT_TRUE(log.contains(aside[0].string()));
    EXPECT_FALSE(fs::exists(file));
}

// Unlike the truck and accessory loads, which give back an empty result, loading the game store
// yields a usable new one and writes it to the same path, while the damaged bytes stay in the file
// moved aside.
TEST(SaveFiles, AnUnreadableStoreIsMovedAsideThenCreatedAnew) {
    boleia::testing::TempDataFolder folder;
    fs::path file = folder.path() / "GameData.max";
    std::string damaged = GameDataFile::write(GameData{});
    // XOR with a nonzero mask changes the byte whatever it held, so the file differs from a valid
    // one while its length stays the same.
    damaged[damaged.size() / 2] ^= 0x5A;
    ASSERT_TRUE(engine::writeFileAtomically(file, damaged));
    LogCapture log;
    GameData store = GameDatabase::LoadGame();
    EXPECT_EQ(store.GetKey("Money"), 25000);
    EXPECT_TRUE(log.contains("Não tem save do jogo, criando um... " + file.string()));
    auto aside = movedAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::readFile(aside[0]), damaged);
    // Reads the file again from its usual path: the new store must be on disk, not just in the
    // returned object.
    EXPECT_EQ(GameDataFile::read(*engine::readFile(file)), store);
}

// Rewrites a valid file's graph with one change; the result must be refused.
struct ShapeCase {
    const char* name;
    // Edits the graph in place. The root refers into that same graph, so both arguments show the
    // change.
    std::function<void(nrbf::Graph&, nrbf::ClassObject& root)> damage;
};

// std::get throws if the root is anything but a class object, which ends the test instead of
// editing the wrong thing.
nrbf::ClassObject& rootOf(nrbf::Graph& g) { return std::get<nrbf::ClassObject>(g.objects.at(g.root)); }
// Class descriptions are held by shared pointer, so this gives the object its own copy before an
// edit; another object holding the old description keeps it unchanged. A second call on the same
// object replaces the copy, so don't use the reference from an earlier call after it.
nrbf::ClassInfo& editableInfo(nrbf::ClassObject& c) {
    auto copy = std::make_shared<nrbf::ClassInfo>(*c.info);
    c.info = copy;
    return *copy;
}
// Follows a value's reference to the array it points at. Arrays are separate objects in the graph,
// so a value that refers to one holds just its id.
nrbf::ArrayObject& arrayAt(nrbf::Graph& g, const nrbf::Value& v) {
    return std::get<nrbf::ArrayObject>(g.objects.at(v.reference));
}

// The untouched file must be accepted first, otherwise a reader that refuses everything would
// pass. Each case then starts from a freshly parsed graph, so one change can't hide or add to
// another, and goes back through the writer to reach the reader as bytes. A refusal must also give
// a reason.
template <class Read>
void expectAllRefused(const std::string& valid, Read read, const std::vector<ShapeCase>& cases) {
    ASSERT_TRUE(read(valid, nullptr));
    for (const ShapeCase& c : cases) {
        auto graph = nrbf::readGraph(valid);
        ASSERT_TRUE(graph);
        c.damage(*graph, rootOf(*graph));
        std::string why;
        EXPECT_FALSE(read(nrbf::writeGraph(*graph), &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(SaveFiles, TruckRecordsOfAnyOtherShapeAreRefused) {
    std::vector<ShapeCase> cases = {
        {"another class name", [](auto&, auto& root) { editableInfo(root).name = "PartsData2"; }},
        {"a member renamed", [](auto&, auto& root) { editableInfo(root).memberNames[23] = "vars"; }},
        {"a member missing",
         [](auto&, auto& root) {
             // Name, type and value are dropped together, so the object still agrees with itself
             // and the missing member is its one difference.
             auto& info = editableInfo(root);
             info.memberNames.pop_back();
             info.memberTypes.pop_back();
             root.values.pop_back();
         }},
        {"members swapped",
         [](auto&, auto& root) {
             auto& info = editableInfo(root);
             // Types and values stay where they are; the change is in which name stands at which
             // position, so the reader has to check order as well as presence.
             std::swap(info.memberNames[6], info.memberNames[7]);
         }},
        {"an Int32 member made Single",
         [](auto&, auto& root) {
             // The declared type and the value's own tag change together, otherwise the graph
             // would contradict itself before the record's shape was checked.
             editableInfo(root).memberTypes[27].primitive = nrbf::PrimitiveType::Single;
             root.values[27].primitive.type = nrbf::PrimitiveType::Single;
         }},
        {"a short array",
         [](auto& g, auto& root) {
             auto& a = arrayAt(g, root.values[1]);
             // Length and data shrink together: 15 elements at four entries each leave 60, so the
             // array is consistent but too short.
             a.lengths = {15};
             a.primitives.resize(15 * 4);
         }},
        {"an array of another element type",
         [](auto& g, auto& root) { arrayAt(g, root.values[2]).element.primitive = nrbf::PrimitiveType::Byte; }},
        {"the grid flattened",
         [](auto& g, auto& root) {
             // The data isn't touched; the declared shape and length alone turn the grid into a
             // flat array.
             auto& a = arrayAt(g, root.values[0]);
             a.shape = nrbf::ArrayShape::Single;
             a.lengths = {256};
         }},
        {"a colour that is null", [](auto&, auto& root) { root.values[12] = nrbf::Value::null(); }},
        {"a colour that is an array", [](auto&, auto& root) { root.values[13] = root.values[1]; }},
    };
    expectAllRefused(PartsDataFile::write(everyMemberChanged()),
                     [](std::string_view b, std::string* e) { return PartsDataFile::read(b, e).has_value(); }, cases);
}

TEST(SaveFiles, AccessoryRecordsOfAnyOtherShapeAreRefused) {
    std::vector<ShapeCase> cases = {
        {"another class name", [](auto&, auto& root) { editableInfo(root).name = "PartsData"; }},
        {"grid of rank 2",
         [](auto& g, auto& root) {
             auto& a = arrayAt(g, root.values[0]);
             // 128 * 16 is 2048, the same as 8 * 16 * 16, so the element count still fits and the
             // rank is what must be refused.
             a.lengths = {128, 16};
         }},
        {"grid of 8x16x15",
         [](auto& g, auto& root) {
             auto& a = arrayAt(g, root.values[0]);
             // Here the rank is right and the last dimension is one short; the data is cut to 8 *
             // 16 * 15 = 1920 to match.
             a.lengths = {8, 16, 15};
             a.primitives.resize(8 * 16 * 15);
         }},
    };
    expectAllRefused(AccessoriesDataFile::write(AccessoriesData{}),
                     [](std::string_view b, std::string* e) { return AccessoriesDataFile::read(b, e).has_value(); },
                     cases);
}

TEST(SaveFiles, StoresOfAnyOtherShapeAreRefused) {
    // The root's first value refers to the dictionary, whose values hold the comparer at 1, the
    // table size at 2 and the array of pairs at 3.
    auto dictOf = [](nrbf::Graph& g, nrbf::ClassObject& root) -> nrbf::ClassObject& {
        return std::get<nrbf::ClassObject>(g.objects.at(root.values[0].reference));
    };
    // Each pair is an object of its own, with its key at 0 and its value at 1. The helper captures
    // the other by value, so the cases can copy both.
    auto pairAt = [dictOf](nrbf::Graph& g, nrbf::ClassObject& root, std::size_t i) -> nrbf::ClassObject& {
        auto& pairs = arrayAt(g, dictOf(g, root).values[3]);
        return std::get<nrbf::ClassObject>(g.objects.at(pairs.values[i].reference));
    };
    std::vector<ShapeCase> cases = {
        {"a repeated key",
         [=](auto& g, auto& root) { pairAt(g, root, 1).values[0] = pairAt(g, root, 0).values[0]; }},
        {"pairs with no table size",
         [=](auto& g, auto& root) { dictOf(g, root).values[2] = nrbf::Value::of(nrbf::Primitive::int32(0)); }},
        {"a null key", [=](auto& g, auto& root) { pairAt(g, root, 0).values[0] = nrbf::Value::null(); }},
        {"a comparer with state",
         [=](auto& g, auto& root) {
             // Name, type and value are set together, so the comparer is a well-formed object that
             // merely carries a member.
             auto& comparer = std::get<nrbf::ClassObject>(g.objects.at(dictOf(g, root).values[1].reference));
             auto& info = editableInfo(comparer);
             info.memberNames = {"ignoreCase"};
             info.memberTypes = {nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Boolean)};
             comparer.values = {nrbf::Value::of(nrbf::Primitive::boolean(true))};
         }},
        {"an Int64 value",
         [=](auto& g, auto& root) {
             auto& pair = pairAt(g, root, 0);
             editableInfo(pair).memberTypes[1].primitive = nrbf::PrimitiveType::Int64;
             pair.values[1].primitive.type = nrbf::PrimitiveType::Int64;
         }},
        {"a dictionary of another type",
         [=](auto& g, auto& root) {
             // The type declared by the root and the dictionary's own class name must change
             // together, or the two would disagree.
             editableInfo(root).memberTypes[0].className = "System.Collections.Hashtable";
             editableInfo(dictOf(g, root)).name = "System.Collections.Hashtable";
         }},
    };
    // The cases edit pairs 0 and 1, so the store needs at least two keys.
    GameData store;
    for (const char* key : {"Money", "Truck0", "CurrentTruck", "Player0", "CurrentPlayer"}) store.data.set(key, 1);
    expectAllRefused(GameDataFile::write(store),
                     [](std::string_view b, std::string* e) { return GameDataFile::read(b, e).has_value(); }, cases);
}

}  // namespace
}  // namespace game
