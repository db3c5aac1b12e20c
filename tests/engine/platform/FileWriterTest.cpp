/*
 * Queues writes for the background writer, waits for it, then checks which content ended up on
 * disk. The shared fixture gives each test a temporary folder and two paths in it. A check that
 * does not read through readFile has to come after finishFileWrites, because until then a queued
 * write may still be pending. The last test leaves the queue full and exits in a child process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::finishFileWrites;
using engine::readFile;
using engine::writeFileLater;

struct QueuedWrites : ::testing::Test {
    boleia::testing::TempDataFolder folder;
    std::filesystem::path a = folder.path() / "PDB0.max", b = folder.path() / "GameData.max";
    // The destructor body runs before the members are destroyed, so the queue is empty before the
    // folder object goes away.
    ~QueuedWrites() override { finishFileWrites(); }
};

TEST_F(QueuedWrites, TheLastStateOfEachFileWins) {
    // The first file gets 201 writes, the last with i = 200; the second only multiples of three,
    // the last with i = 198.
    for (int i = 0; i <= 200; ++i) {
        writeFileLater(a, "truck " + std::to_string(i));
        if (i % 3 == 0) writeFileLater(b, "game " + std::to_string(i));
    }
    finishFileWrites();
    EXPECT_EQ(engine::readFile(a), "truck 200");
    EXPECT_EQ(engine::readFile(b), "game 198");
    EXPECT_FALSE(std::filesystem::exists(a.string() + ".tmp"));
}

TEST_F(QueuedWrites, AReadOrAWriteNowComesAfterEveryQueuedWrite) {
    writeFileLater(a, "queued");
    EXPECT_EQ(readFile(a), "queued");  // no finishFileWrites: the read waits by itself

    writeFileLater(a, "older, queued");
    ASSERT_TRUE(engine::writeFileAtomically(a, "newer, written now"));
    finishFileWrites();
    EXPECT_EQ(readFile(a), "newer, written now");
}

TEST_F(QueuedWrites, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(engine::writeFileAtomically(a, "previous"));
    engine::LogCapture log;
    engine::testing::failWritesAfter(3);
    writeFileLater(a, "the new content");
    finishFileWrites();
    // Lifted only after finishFileWrites, since the queued write could otherwise run after the
    // limit is gone and succeed.
    engine::testing::failWritesAfter(std::nullopt);
    EXPECT_TRUE(log.contains("could not write " + a.string())) << ::testing::PrintToString(log.texts());
    EXPECT_EQ(readFile(a), "previous");

    writeFileLater(folder.path() / "no such folder" / "PDB1.max", "lost");
    finishFileWrites();
    EXPECT_TRUE(log.contains("no such folder"));
}

// The death test's child runs this test again in a process of its own, so the folder is
// named after the parent's process id, which both can work out.
std::filesystem::path exitFolder(pid_t parent) {
    return std::filesystem::temp_directory_path() / ("boleia-writer-exit-" + std::to_string(parent));
}

TEST(FileWriter, WhatIsStillQueuedAtExitIsWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::filesystem::path folder = exitFolder(getpid());
    std::filesystem::create_directories(folder);
    // 4 << 20 is 4194304 characters, and the digit added to each of the five copies tells which
    // write came last.
    const std::string big(4 << 20, 'x');  // long enough to be still queued when exit starts
    EXPECT_EXIT(
        {
            const std::filesystem::path in = exitFolder(getppid());
            for (int i = 0; i < 5; ++i) writeFileLater(in / "PDB0.max", big + std::to_string(i));
            writeFileLater(in / "GameData.max", "last");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Compared inside EXPECT_TRUE, so a mismatch prints the size and not megabytes of text.
    const auto truck = readFile(folder / "PDB0.max");
    EXPECT_TRUE(truck && *truck == big + "4") << (truck ? truck->size() : 0) << " bytes";
    EXPECT_EQ(readFile(folder / "GameData.max"), "last");
    std::filesystem::remove_all(folder);
}

}  // namespace
