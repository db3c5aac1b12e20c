// A save cut short after any number of bytes, as by a crash or a full disk, leaves a
// file that loads as the state saved before it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/Save/AccessoriesDatabase.h"
#include "game/Save/GameDatabase.h"
#include "game/Save/PartesDatabase.h"
#include "game/Save/RecordFile.h"
#include "tests/support/TempDataFolder.h"

namespace game {
namespace {

class KillTest : public ::testing::Test {
protected:
    // Fails the save after every possible byte count and checks what loads afterwards.
    template <class Save, class Load, class Record>
    void everyCutKeeps(const Record& before, const Record& after, std::size_t size, Save save, Load load) {
        ASSERT_TRUE(save(before));
        for (std::size_t n = 0; n < size; ++n) {
            engine::testing::failWritesAfter(n);
            EXPECT_FALSE(save(after)) << "cut after " << n;
            engine::testing::failWritesAfter(std::nullopt);
            ASSERT_EQ(load(), before) << "cut after " << n;
        }
        ASSERT_TRUE(save(after));
        EXPECT_EQ(load(), after);
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }

    void TearDown() override { engine::testing::failWritesAfter(std::nullopt); }

    boleia::testing::TempDataFolder folder_;
    // Thousands of saves: keep their lines out of the test output.
    engine::Log::Sink previous_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    ~KillTest() override { engine::Log::setSink(std::move(previous_)); }
};

TEST_F(KillTest, GameStore) {
    GameData before;
    before.SetKey("Money", 25000);
    GameData after = before;
    after.SetKey("Money", 100);
    after.SetKey("Truck4", 1);
    everyCutKeeps(before, after, GameDataFile::write(after).size(),
                  [](const GameData& g) { return GameDatabase::SaveGame(g); },
                  [] { return GameDatabase::LoadGame(); });
}

TEST_F(KillTest, TruckRecord) {
    PartsData before;
    PartsData after;
    after.partes[2][3] = true;
    after.BodyColor = "10,20,30";
    after.fuel = 55.5f;
    everyCutKeeps(before, after, PartsDataFile::write(after).size(),
                  [](const PartsData& p) { return PartesDatabase::SaveParts(p, 0); },
                  [] { return PartesDatabase::LoadParts(0); });
}

TEST_F(KillTest, AccessoriesRecord) {
    AccessoriesData before;
    AccessoriesData after;
    after.accessories[1][2][3] = true;
    after.accessoryOn[0] = 4;
    everyCutKeeps(before, after, AccessoriesDataFile::write(after).size(),
                  [](const AccessoriesData& a) { return AccessoriesDatabase::SaveAccessories(a, 0); },
                  [] { return AccessoriesDatabase::LoadAccessories(0); });
}

}  // namespace
}  // namespace game
