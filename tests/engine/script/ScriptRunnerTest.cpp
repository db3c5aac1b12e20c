#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/World.h"
#include "engine/script/ScriptRunner.h"

namespace {

using Status = engine::ScriptRunner::Status;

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
    world.createObject("Botao", &hud.transform());
    world.createObject("Botao");
    std::ostringstream out;
    engine::ScriptRunner runner(world, out);
    runner.addState("money", [] { return 25000; });
    runner.addState("truck", [] { return nlohmann::json{{"gear", "1"}, {"pos", {1.5, 0, -2}}}; });
    runner.addCommand("find", [&](const engine::ScriptRunner::Args& args) {
        std::string error;
        engine::GameObject* found = runner.resolve(args.at(0), error);
        if (!found) return engine::ScriptRunner::Outcome::fail(error);
        out << found->path() << "\n";
        return engine::ScriptRunner::Outcome::done();
    });
    runner.loadText(script, "test.txt");
    Status status;
    while ((status = runner.beforeFrame()) == Status::Running) world.frame(1.f / 60.f);
    return {status, out.str(), runner.failure(), world.time().frameCount()};
}

struct ScriptCase {
    const char* name;
    std::string script;
    Status status;
    std::string outputOrFailure;
};

class Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, PlayAsWritten) {
    const auto& c = GetParam();
    Played run = play(c.script);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(c.status == Status::Failed ? run.failure : run.output, c.outputOrFailure);
}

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
    ScriptCase{"QuitStopsTheScript", "quit\nexpect money == 1\n", Status::Finished, ""},
    ScriptCase{"ObjectsByPathOrUniqueName", "find HUD/Botao\nfind Canvas\n", Status::Finished,
               "HUD/Botao\nCanvas\n"},
    ScriptCase{"AnAmbiguousNameAsksForAPath", "find Botao\n", Status::Failed,
               "test.txt:1: Botao names 2 objects; give its path"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptTiming, WaitCountsFrameTimeAndFramesCountFrames) {
    EXPECT_EQ(play("wait 1\n").frames, 60u);
    EXPECT_EQ(play("frames 5\nframes 3\n").frames, 8u);
    EXPECT_EQ(play("state\nstate\n").frames, 0u);
}

}  // namespace
