// The game store's keys and log lines, and its first start in an empty folder.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/Save/GameData.h"
#include "game/Save/GameDatabase.h"
#include "tests/support/TempDataFolder.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::LogLine;
using Pairs = std::vector<IntDictionary::Pair>;

// The entries are compared as a list, so their order counts as well as their values.
TEST(GameDatabase, FirstStartCreatesTheFiveEntriesInOrderAndSavesThem) {
    boleia::testing::TempDataFolder folder;
    // Capturing starts before the load, so the lines about the missing file and the new keys are
    // all caught.
    LogCapture log;
    GameData store = GameDatabase::LoadGame();

    Pairs expected = {{"Money", 25000}, {"Truck0", 1}, {"CurrentTruck", 0}, {"Player0", 1}, {"CurrentPlayer", 0}};
    EXPECT_EQ(store.data.pairs(), expected);
    std::string path = (folder.path() / "GameData.max").string();
    EXPECT_EQ(GameDatabase::filePath(), path);
    // The missing file is reported as an error, yet the load carries on. There is a single save,
    // after the fifth key, and not one for each key.
    std::vector<LogLine> lines = {
        {LogLevel::Info, "<color=green>Loading!</color>"},
        {LogLevel::Error, "Não tem save do jogo, criando um... " + path},
        {LogLevel::Info, "<color=blue>Adding (25000) and set the new key Money!</color>"},
        {LogLevel::Info, "<color=blue>Adding (1) and set the new key Truck0!</color>"},
        {LogLevel::Info, "<color=blue>Adding (0) and set the new key CurrentTruck!</color>"},
        {LogLevel::Info, "<color=blue>Adding (1) and set the new key Player0!</color>"},
        {LogLevel::Info, "<color=blue>Adding (0) and set the new key CurrentPlayer!</color>"},
        {LogLevel::Info, "<color=green>Saving!</color>"},
    };
    EXPECT_EQ(log.lines(), lines);

    // The second load finds the file, so it logs only its own line and adds no keys; a store
    // created again would repeat the lines above.
    log.clear();
    EXPECT_EQ(GameDatabase::LoadGame(), store);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"<color=green>Loading!</color>"});
}

// LoadGame reads the file each time, so a change made to one store is not seen by the next load
// until SaveGame has written it.
TEST(GameDatabase, ChangesLastOnlyOnceSaved) {
    boleia::testing::TempDataFolder folder;
    GameData store = GameDatabase::LoadGame();
    store.SetKey("Money", 24000);
    EXPECT_EQ(GameDatabase::LoadGame().GetKey("Money"), 25000);
    ASSERT_TRUE(GameDatabase::SaveGame(store));
    EXPECT_EQ(GameDatabase::LoadGame().GetKey("Money"), 24000);
}

// One operation on a store holding only Money = 100, with the value it returns, the one line it
// logs and the pairs left afterwards. Operations without a result return 0.
struct KeyCase {
    const char* name;
    std::function<std::int32_t(GameData&)> act;
    std::int32_t result;
    std::string logLine;
    Pairs after;
};

TEST(GameData, KeyOperationsReturnLogAndChangeAsTheGameExpects) {
    const Pairs start = {{"Money", 100}};
    // Shared by the two probe cases, which run in order. The first leaves 100 here, so the 0
    // expected from the second shows that a failed probe overwrites the old value.
    std::int32_t out = -1;
    // Log texts are matched to the character, including the two spaces in "from  key" of the
    // defaulted read. Reads that miss return 0 or the given default and leave the pairs as they
    // were.
    std::vector<KeyCase> cases = {
        {"read present", [](GameData& g) { return g.GetKey("Money"); }, 100,
         "<color=green>Getting (100) from key Money!</color>", start},
        {"read absent", [](GameData& g) { return g.GetKey("control"); }, 0,
         "<color=green>Getting 0 from key control!</color>", start},
        {"defaulted read present", [](GameData& g) { return g.GetKey("Money", 5); }, 100,
         "<color=green>Getting (100) from  key Money!</color>", start},
        {"defaulted read absent does not add", [](GameData& g) { return g.GetKey("control", 1); }, 1,
         "<color=green>Getting default value (1) from key control!</color>", start},
        {"probe present", [&](GameData& g) { return g.GetKey("Money", &out) ? out : -1; }, 100,
         "<color=green>Getting key Money!</color>", start},
        {"probe absent", [&](GameData& g) { return g.GetKey("AI", &out) ? -1 : out; }, 0,
         "<color=green>Getting key AI!</color>", start},
        {"set existing replaces", [](GameData& g) { g.SetKey("Money", -50); return 0; }, 0,
         "<color=blue>Setting (-50) to key Money!</color>", {{"Money", -50}}},
        {"set new adds at the end", [](GameData& g) { g.SetKey("AI", 1); return 0; }, 0,
         "<color=blue>Adding (1) and set the new key AI!</color>", {{"Money", 100}, {"AI", 1}}},
        {"remove present", [](GameData& g) { g.RemoveKey("Money"); return 0; }, 0,
         "<color=red>Removing the key Money!</color>", {}},
        {"remove absent changes nothing", [](GameData& g) { g.RemoveKey("AI"); return 0; }, 0,
         "<color=red>No key to remove: AI!</color>", start},
        {"keys are case-sensitive", [](GameData& g) { return g.GetKey("money", 7); }, 7,
         "<color=green>Getting default value (7) from key money!</color>", start},
    };
    for (const KeyCase& c : cases) {
        GameData store;
        // Filled through data before the capture starts, so that preparing the store adds no line
        // to the log being checked. A fresh store for each case keeps a removal or replacement
        // from reaching the next one.
        store.data.set("Money", 100);
        LogCapture log;
        EXPECT_EQ(c.act(store), c.result) << c.name;
        // Comparing the whole list also fails if an operation logs a second line or uses another
        // level.
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{LogLevel::Info, c.logLine}})) << c.name;
        EXPECT_EQ(store.data.pairs(), c.after) << c.name;
    }
}

}  // namespace
}  // namespace game
