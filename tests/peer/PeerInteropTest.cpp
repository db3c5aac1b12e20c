// Our save files against a real .NET binary formatter (Mono), both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/platform/Files.h"
#include "tests/peer/Command.h"
#include "tests/peer/RecordText.h"
#include "tests/peer/Scenarios.h"
#include "tests/support/TempDataFolder.h"

namespace boleia::testing {
namespace {

namespace fs = std::filesystem;

// The same text with its pair lines sorted: a .NET dictionary reuses a removed pair's
// slot for the next new key, while the game keeps pairs in the order first added.
std::string pairsSorted(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

class PeerInterop : public ::testing::TestWithParam<std::string> {
protected:
    bool hasRemovals() const { return GetParam() == "game-removed"; }
    TempDataFolder folder;
};

TEST_P(PeerInterop, PeerReadsEveryValueOfOurFile) {
    SaveRecord record = buildScenario(GetParam());
    auto file = folder.path() / "ours.max";
    ASSERT_TRUE(engine::writeFileAtomically(file, writeRecord(record)));
    CommandResult run = peer("read " + quoted(file));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, describe(record));
}

TEST_P(PeerInterop, WeReadEveryValueOfPeerFile) {
    SaveRecord expected = buildScenario(GetParam());
    auto file = folder.path() / "peer.max";
    ASSERT_EQ(peerWrite(GetParam(), file).exitCode, 0);
    auto bytes = engine::readFile(file);
    ASSERT_TRUE(bytes);
    auto read = readRecordLike(expected, *bytes);
    ASSERT_TRUE(read) << "our reader refused the peer's file";
    if (hasRemovals()) EXPECT_EQ(pairsSorted(describe(*read)), pairsSorted(describe(expected)));
    else EXPECT_EQ(describe(*read), describe(expected));
    // Loaded and saved again, the peer's file comes back byte for byte.
    EXPECT_EQ(writeRecord(*read), *bytes);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PeerInterop, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The byte-for-byte promise is for content built without removals: after one, a .NET
// dictionary puts the next new key in the freed slot, the game at the end.
TEST(PeerBytes, SameContentGivesTheSameBytes) {
    TempDataFolder folder;
    for (const std::string& scenario : scenarioNames()) {
        if (scenario == "game-removed") continue;
        auto file = folder.path() / "peer.max";
        ASSERT_EQ(peerWrite(scenario, file).exitCode, 0);
        auto bytes = engine::readFile(file);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(writeRecord(buildScenario(scenario)), *bytes) << scenario;
    }
}

// The peer's record classes are written from our own member tables, so the peer alone
// cannot see a member moved, renamed or retyped. The fuzzing seeds are files Mono wrote
// from classes declared by hand: our files must stay those bytes. The peer's files of
// today are left in BOLEIA_PEER_FILES, to copy over the seeds when a record changes.
TEST(PeerBytes, OurFilesAreTheBytesOfFilesWrittenFromHandDeclaredClasses) {
    fs::create_directories(BOLEIA_PEER_FILES);
    for (const std::string& scenario : scenarioNames())
        ASSERT_EQ(peerWrite(scenario, fs::path(BOLEIA_PEER_FILES) / (scenario + ".max")).exitCode, 0) << scenario;
    const std::string ifMeant = "; if the record changed on purpose: cp " + std::string(BOLEIA_PEER_FILES) +
                                "/*.max " + BOLEIA_SOURCE_DIR + "/fuzz/corpus/";
    for (const std::string& scenario : scenarioNames()) {
        const fs::path seed = fs::path(BOLEIA_SOURCE_DIR) / "fuzz/corpus" / (scenario + ".max");
        auto bytes = engine::readFile(seed);
        ASSERT_TRUE(bytes) << seed;
        auto read = readRecordLike(buildScenario(scenario), *bytes);
        EXPECT_TRUE(read && pairsSorted(describe(*read)) == pairsSorted(describe(buildScenario(scenario))))
            << seed << " does not load as the scenario" << ifMeant;
        if (scenario != "game-removed") {  // see SameContentGivesTheSameBytes
            EXPECT_EQ(writeRecord(buildScenario(scenario)), *bytes) << seed << " is not what we write" << ifMeant;
        }
    }
}

}  // namespace
}  // namespace boleia::testing
