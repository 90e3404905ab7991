#pragma once

#include <string>

namespace engine::test {

struct CommandRun {
    // -1 when the command could not be started or did not exit by itself.
    int exitCode = -1;
    std::string output;
};

// Runs a shell command from the folder the tests run in, with its standard
// error joined to its output.
CommandRun RunCommand(const std::string& command);

}  // namespace engine::test
