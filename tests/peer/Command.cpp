/*
 * Starts programs through popen and returns their standard output with an exit code; peer and
 * peerWrite build the command lines for the .NET peer on top of that.
 */
#include "tests/peer/Command.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "tests/peer/Scenarios.h"

namespace boleia::testing {

CommandResult runCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    int status = pclose(pipe);
    // A program ended by a signal has no exit code, so it becomes -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

CommandResult peer(const std::string& arguments) {
    return runCommand(quoted(BOLEIA_MONO) + " " + quoted(BOLEIA_PEER) + " " + arguments);
}

CommandResult peerWrite(const std::string& scenario, const std::filesystem::path& file) {
    std::filesystem::path recipe = file;
    recipe += ".recipe";
    // Closed at the end of this statement, before the peer reads it.
    std::ofstream(recipe, std::ios::binary) << peerRecipe(scenario);
    return peer("write " + quoted(recipe) + " " + quoted(file));
}

}  // namespace boleia::testing
