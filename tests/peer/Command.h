#pragma once
// Runs a program the way a person at a shell would, for the tests that drive the
// .NET peer and the boleia-save tool.
#include <filesystem>
#include <string>

namespace boleia::testing {

struct CommandResult {
    int exitCode;  // -1 if it did not exit normally
    std::string out;
};

// Runs `command` through the shell and collects its standard output.
CommandResult runCommand(const std::string& command);
std::string quoted(const std::filesystem::path& path);
// The .NET peer with its arguments.
CommandResult peer(const std::string& arguments);
// The peer writes the record of a scenario (see Scenarios.h) as `file`.
CommandResult peerWrite(const std::string& scenario, const std::filesystem::path& file);

}  // namespace boleia::testing
