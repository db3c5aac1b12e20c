/*
 * Plays short text scripts through a ScriptRunner set on a small fixed scene and compares the end
 * status, the text printed or the failure message, and the frames that passed. play() builds the
 * scene, registers the state and the one extra command, loads the text and alternates runner and
 * frame until the runner stops answering Running. The table of cases and the timing tests read the
 * Played it returns. The ScriptFiles tests go through loadFile instead, with files in a temporary
 * folder, and only load them without playing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/script/ScriptRunner.h"

namespace {

using Status = engine::ScriptRunner::Status;

// Holds copies taken at the end of a run, since the world and the runner are gone once play()
// returns.
struct Played {
    Status status;
    std::string output;
    std::string failure;
    std::uint64_t frames;
};

// Plays a script the way the game's loop does: the runner, then a frame.
Played play(const std::string& script) {
    engine::World world;
    world.createObject("Canvas");
    auto& hud = world.createObject("HUD");
    // One name sits under HUD and again at the root, so the bare name is ambiguous while HUD/Botao
    // still picks a single object.
    world.createObject("Botao", &hud.transform());
    world.createObject("Botao");
    std::ostringstream out;
    engine::ScriptRunner runner(world, out);
    runner.addState("money", [] { return 25000; });
    // The gear is the text "1", not a number, so a script can show that it equals "1" and differs
    // from 1. The list lets a dotted path end in an index: truck.pos.0 is 1.5 and truck.pos.2 is
    // -2.
    runner.addState("truck", [] { return nlohmann::json{{"gear", "1"}, {"pos", {1.5, 0, -2}}}; });
    // A null answer makes the key known but empty: the state line leaves it out, and print or
    // expect on it fails with a message of its own instead of "no state key".
    runner.addState("job", [] { return nlohmann::json(nullptr); });  // its owner is not in this scene
    runner.addCommand("find", [&](const engine::ScriptRunner::Args& args) {
        std::string error;
        // On a null result the reason is in error, and handing it to fail() makes it the script's
        // failure, with file name and line put in front.
        engine::GameObject* found = runner.resolve(args.at(0), error);
        if (!found) return engine::ScriptRunner::Outcome::fail(error);
        out << found->path() << "\n";
        return engine::ScriptRunner::Outcome::done();
    });
    runner.loadText(script, "test.txt");
    // The runner goes before each frame, so a script that ends without waiting leaves the frame
    // count at 0.
    Status status;
    while ((status = runner.beforeFrame()) == Status::Running) world.frame(1.f / 60.f);
    return {status, out.str(), runner.failure(), world.time().frameCount()};
}

// The last field is read by status: for Failed it is the whole failure message, for the other
// outcomes everything that was printed.
struct ScriptCase {
    const char* name;
    std::string script;
    Status status;
    std::string outputOrFailure;
};

// GoogleTest finds this by argument lookup and shows the case's name in its reports instead of the
// raw bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, PlayAsWritten) {
    const auto& c = GetParam();
    Played run = play(c.script);
    EXPECT_EQ(run.status, c.status);
    // A failing case compares its message alone, so text printed before the failure is not checked
    // here.
    EXPECT_EQ(c.status == Status::Failed ? run.failure : run.output, c.outputOrFailure);
}

// Messages begin with the name given to loadText and a line number that starts at 1 and counts
// blank lines: "state\n\nexpect money > 30000" fails at test.txt:3. The lambda at the end turns
// the case name into the test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Engine, Scripts, ::testing::Values(
    ScriptCase{"StateIsOneJsonLine", "state\n", Status::Finished,
               "{\"money\":25000,\"scenes\":[\"Untitled\"],\"truck\":{\"gear\":\"1\",\"pos\":[1.5,0,-2]}}\n"},
    ScriptCase{"PrintFollowsDottedPaths", "# a comment\n\nprint truck.pos.0\nprint truck.gear\n",
               Status::Finished, "truck.pos.0 = 1.5\ntruck.gear = \"1\"\n"},
    ScriptCase{"ExpectationsThatHold",
               "expect money == 25000\nexpect money >= 25000\nexpect money < 3e4\n"
               "expect truck.gear == \"1\"\nexpect truck.gear != 1\nexpect truck.pos.2 <= -2\n",
               Status::Finished, ""},
    ScriptCase{"AFailedExpectationNamesTheLine", "state\n\nexpect money > 30000\nstate\n",
               Status::Failed, "test.txt:3: expected money > 30000, but it is 25000"},
    ScriptCase{"UnknownCommand", "dance\n", Status::Failed, "test.txt:1: unknown command dance"},
    ScriptCase{"BadArgument", "wait soon\n", Status::Failed, "test.txt:1: wait takes a number of seconds"},
    ScriptCase{"UnknownKey", "print truck.fuel\n", Status::Failed, "test.txt:1: no state key truck.fuel"},
    ScriptCase{"UnknownTopKey", "expect fuel == 1\n", Status::Failed, "test.txt:1: no state key fuel"},
    ScriptCase{"PrintOfAnEmptyState", "print job.Destino\n", Status::Failed,
               "test.txt:1: state job is empty: it is not available in this scene"},
    ScriptCase{"ExpectOnAnEmptyState", "expect job == 1\n", Status::Failed,
               "test.txt:1: state job is empty: it is not available in this scene"},
    ScriptCase{"QuitStopsTheScript", "quit\nexpect money == 1\n", Status::Finished, ""},
    ScriptCase{"ObjectsByPathOrUniqueName", "find HUD/Botao\nfind Canvas\n", Status::Finished,
               "HUD/Botao\nCanvas\n"},
    ScriptCase{"AnAmbiguousNameAsksForAPath", "find Botao\n", Status::Failed,
               "test.txt:1: Botao names 2 objects; give its path"},
    // A bare word would compare unequal to anything, so != would always hold.
    ScriptCase{"ABareWordIsNoValueForNotEqual", "expect truck.gear != Frente\n", Status::Failed,
               "test.txt:1: expect: Frente is not a value (text goes in double quotes)"},
    ScriptCase{"ABareWordIsNoValueForEqual", "expect truck.gear == Frente\n", Status::Failed,
               "test.txt:1: expect: Frente is not a value (text goes in double quotes)"},
    ScriptCase{"AnUnclosedListIsNoValue", "expect scenes != [\"Menu\"\n", Status::Failed,
               "test.txt:1: expect: [\"Menu\" is not a value (text goes in double quotes)"},
    ScriptCase{"ATruncatedNumberIsNoValue", "expect money >= 25,000\n", Status::Failed,
               "test.txt:1: expect: 25,000 is not a value (text goes in double quotes)"},
    ScriptCase{"WaitingNanSecondsIsRefused", "wait nan\n", Status::Failed, "test.txt:1: wait takes a number of seconds"},
    ScriptCase{"WaitingForeverIsRefused", "wait inf\n", Status::Failed, "test.txt:1: wait takes a number of seconds"},
    ScriptCase{"InfiniteFramesAreRefused", "frames inf\n", Status::Failed,
               "test.txt:1: frames takes a whole number of frames"},
    ScriptCase{"PartFramesAreRefused", "frames 2.5\n", Status::Failed,
               "test.txt:1: frames takes a whole number of frames"},
    ScriptCase{"ABadLineFailsBeforeTheFirstRuns", "state\nwait 1\nquit now\n", Status::Failed,
               "test.txt:3: quit takes no arguments"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptTiming, WaitCountsFrameTimeAndFramesCountFrames) {
    // Frames last 1/60 s, so one second takes 60 of them. Consecutive frames commands add up, 5 +
    // 3 = 8, and commands that do not wait use none.
    EXPECT_EQ(play("wait 1\n").frames, 60u);
    EXPECT_EQ(play("frames 5\nframes 3\n").frames, 8u);
    EXPECT_EQ(play("state\nstate\n").frames, 0u);
}

TEST(ScriptChecks, ALineWithAMistakeStopsTheScriptBeforeAnythingRuns) {
    Played run = play("state\nframes 3\ndance\n");
    EXPECT_EQ(run.status, Status::Failed);
    EXPECT_EQ(run.failure, "test.txt:3: unknown command dance");
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.frames, 0u);
}

class ScriptFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder,
        // which TearDown deletes whole.
        folder = std::filesystem::temp_directory_path() / ("boleia-script-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps each newline one byte, which the size test
        // counts on.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
    // Makes a new runner for each call, so no script or failure carries over from one load to the
    // next.
    bool load(const std::filesystem::path& file, std::string& error) {
        engine::ScriptRunner runner(world, out);
        return runner.loadFile(file, error);
    }

    std::filesystem::path folder;
    engine::World world;
    std::ostringstream out;
};

TEST_F(ScriptFiles, AreReadUpToTheCapAndRefusedBeyondIt) {
    constexpr std::size_t cap = engine::ScriptRunner::kMaxScriptBytes;
    // The refusal message says 1 MiB in words, so a change of the cap has to change that text too.
    EXPECT_EQ(cap, 1u << 20);
    std::string error;
    // Comment lines of 64 bytes fill the file, so the script itself is valid at any size.
    const std::string filler = "# " + std::string(61, '.') + "\n";
    // A filler line is 2 + 61 + 1 = 64 bytes, and 1048576 / 64 = 16384 lines, so the loop stops
    // exactly on the cap. The assertion after it guards this, should the filler or the cap change.
    std::string atCap;
    while (atCap.size() < cap) atCap += filler;
    ASSERT_EQ(atCap.size(), cap);
    EXPECT_TRUE(load(write("cheio.txt", atCap), error)) << error;
    // One more newline is the smallest step over the cap, and an empty line is valid, so only the
    // size can be the reason for refusal.
    const auto over = write("grande.txt", atCap + "\n");
    EXPECT_FALSE(load(over, error));
    EXPECT_EQ(error, "script " + over.string() + " is larger than 1 MiB; a script is a short list of commands");
}

TEST_F(ScriptFiles, AFolderAnEndlessDeviceOrAMissingFileIsRefused) {
    std::string error;
    EXPECT_FALSE(load(folder, error));
    EXPECT_EQ(error, "script " + folder.string() + " is a folder, not a file");
    // This device never reaches an end and reports no useful size, so the cap has to hold on the
    // bytes actually read; a look at the file size would let it through.
    EXPECT_FALSE(load("/dev/zero", error));
    EXPECT_EQ(error, "script /dev/zero is larger than 1 MiB; a script is a short list of commands");
    EXPECT_FALSE(load(folder / "nada.txt", error));
    EXPECT_EQ(error, "cannot read script " + (folder / "nada.txt").string());
}

}  // namespace
