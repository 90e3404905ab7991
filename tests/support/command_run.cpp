/*
 * Runs a shell command through a pipe, gathering its output before collecting its exit status.
 */
#include "tests/support/command_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace engine::test {

CommandRun RunCommand(const std::string& command) {
    const std::string joined = command + " 2>&1";
    CommandRun run;
    FILE* pipe = popen(joined.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        run.output += buffer;
    }
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit status, so it yields -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace engine::test
