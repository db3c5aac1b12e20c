/*
 * Checks that settings outlive a restart and that a damaged or interrupted file write does not
 * lose data. Settings is a static store, so a restart is played by reload, which drops what is in
 * memory and reads the file again. The last test goes below the store, to the atomic write itself,
 * and makes it fail part way.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Settings;

struct SettingsStore : ::testing::Test {
    boleia::testing::TempDataFolder folder;

    // What a restart of the game does to the store: memory gone, file read again.
    void restart() { Settings::reload(); }
};

TEST_F(SettingsStore, ValuesSurviveARestart) {
    Settings::setInt("quality", 3);
    Settings::setFloat("tempoCamExt", 2.5f);
    Settings::setString("skin0", "https://example.com/pele.png");
    // No save call comes before this, so the store has to get the values into the file by itself.
    restart();
    EXPECT_EQ(Settings::getInt("quality"), 3);
    EXPECT_FLOAT_EQ(Settings::getFloat("tempoCamExt"), 2.5f);
    EXPECT_EQ(Settings::getString("skin0"), "https://example.com/pele.png");
    EXPECT_FALSE(std::filesystem::exists(Settings::file().string() + ".tmp"));
}

TEST_F(SettingsStore, DefaultsPresenceAndDeletion) {
    EXPECT_EQ(Settings::getInt("absent", 7), 7);
    EXPECT_EQ(Settings::getString("absent", "padrão"), "padrão");
    EXPECT_FALSE(Settings::hasKey("absent"));
    Settings::setFloat("x", 1.f);
    EXPECT_TRUE(Settings::hasKey("x"));
    // The key exists with the value 1, yet the caller's default of -1 comes back: a stored float
    // is not converted.
    EXPECT_EQ(Settings::getInt("x", -1), -1);  // a float key read as an integer
    Settings::deleteKey("x");
    restart();
    EXPECT_FALSE(Settings::hasKey("x"));
}

TEST_F(SettingsStore, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    { std::ofstream(Settings::file()) << "{ not json"; }
    // Opened before the restart, because that is when the file is read and the error logged.
    engine::LogCapture log;
    restart();
    EXPECT_FALSE(Settings::hasKey("quality"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.contains("is unreadable; moved it to"));
    bool kept = false;
    // Only the start of the new name is known, so the folder is searched for it. The content must
    // be unchanged, so that a person could still rescue something from it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("settings.json.corrupt-")) {
            kept = *engine::readFile(entry.path()) == "{ not json";
        }
    EXPECT_TRUE(kept);
    // After the bad file is out of the way the store must be able to save and load again.
    Settings::setInt("quality", 1);
    restart();
    EXPECT_EQ(Settings::getInt("quality"), 1);
}

TEST(AtomicWrites, AWriteCutShortLeavesThePreviousContent) {
    boleia::testing::TempDataFolder folder;
    const auto file = folder.path() / "GameData.max";
    ASSERT_TRUE(engine::writeFileAtomically(file, "previous"));
    // "the new content" has 15 characters, so each of these limits stops the write before it is
    // complete, including before its first byte.
    for (std::size_t cut : {0u, 1u, 5u}) {
        engine::testing::failWritesAfter(cut);
        std::string error;
        EXPECT_FALSE(engine::writeFileAtomically(file, "the new content", &error));
        EXPECT_FALSE(error.empty());
        // Lifted in every round, so the limit cannot reach the write after the loop, which has to
        // succeed.
        engine::testing::failWritesAfter(std::nullopt);
        EXPECT_EQ(*engine::readFile(file), "previous");
    }
    ASSERT_TRUE(engine::writeFileAtomically(file, "the new content"));
    EXPECT_EQ(*engine::readFile(file), "the new content");
}

}  // namespace
