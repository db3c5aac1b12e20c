// Our save files against a real .NET binary formatter (Mono), both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/platform/Files.h"
#include "tests/peer/RecordText.h"
#include "tests/peer/Scenarios.h"
#include "tests/support/TempDataFolder.h"

namespace boleia::testing {
namespace {

struct PeerRun {
    int status;
    std::string out;
};

PeerRun peer(const std::string& arguments) {
    std::string command = std::string("'") + BOLEIA_MONO + "' '" + BOLEIA_PEER + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    return {pclose(pipe), out};
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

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
    PeerRun run = peer("read " + quoted(file));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, describe(record));
}

TEST_P(PeerInterop, WeReadEveryValueOfPeerFile) {
    SaveRecord expected = buildScenario(GetParam());
    auto file = folder.path() / "peer.max";
    ASSERT_EQ(peer("write " + GetParam() + " " + quoted(file)).status, 0);
    auto bytes = engine::readFile(file);
    ASSERT_TRUE(bytes);
    auto read = readRecordLike(expected, *bytes);
    ASSERT_TRUE(read) << "our reader refused the peer's file";
    if (hasRemovals()) EXPECT_EQ(pairsSorted(describe(*read)), pairsSorted(describe(expected)));
    else EXPECT_EQ(describe(*read), describe(expected));
    // Loaded and saved again, the peer's file comes back byte for byte.
    EXPECT_EQ(writeRecord(*read), *bytes);
}

TEST_P(PeerInterop, SameContentGivesTheSameBytes) {
    if (hasRemovals()) GTEST_SKIP() << "pair order after a removal differs by design";
    auto file = folder.path() / "peer.max";
    ASSERT_EQ(peer("write " + GetParam() + " " + quoted(file)).status, 0);
    auto bytes = engine::readFile(file);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(writeRecord(buildScenario(GetParam())), *bytes);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PeerInterop, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace boleia::testing
