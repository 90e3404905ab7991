// The structured scene run by hand, and the fuzzers' dictionary.
//
//   scene_fuzz_tool dictionary           the registry's names, one a line, in
//                                        libFuzzer's dictionary format
//   scene_fuzz_tool scene SEED           the generated scene of SEED, with the
//                                        prefabs of its own after NUL bytes
//   scene_fuzz_tool run COUNT [FIRST] [--jobs N] [--faults DIR] [--without T,U]
//                                        loads the scenes of COUNT seeds from
//                                        FIRST (default 0), each in a process
//                                        of its own, and counts how they end;
//                                        --without leaves component types out
//
// A scene faults when its process dies (a crash, an assertion, a sanitizer
// report, more than kMemoryLimit of memory, or no end within kTimeLimit);
// faulting scenes are written to DIR when given, as seed_SEED.scene, which
// either scene fuzzer runs as an input to show the fault again.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/scene/choices.h"
#include "fuzz/scene/scene_generator.h"
#include "fuzz/scene/scene_run.h"

// Assertions print their stack, and a scene that asks for more memory than
// a machine running several at once can give fails at the allocation.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:malloc_limit_mb=2048:allocator_may_return_null=0";
}

namespace {

using engine::fuzz::Choices;
using engine::fuzz::SceneGenerator;
using engine::fuzz::SceneRun;

constexpr int kUsageError = 2;
constexpr unsigned kTimeLimit = 20;
// Exit codes of a scene's process for each outcome; anything else is a fault.
constexpr int kOutcomeBase = 10;

int Usage() {
    std::fputs(
        "usage: scene_fuzz_tool dictionary | scene SEED | run COUNT [FIRST] [--jobs N] "
        "[--faults DIR] [--without TYPE,TYPE]\n",
        stderr);
    return kUsageError;
}

bool ParseCount(std::string_view text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

std::string Escaped(const std::string& name) {
    std::string escaped;
    for (const char c : name) {
        if (c == '"' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

int RunOne(const SceneRun& run, const SceneGenerator& generator, long long seed) {
    Choices choices(static_cast<std::uint64_t>(seed));
    const SceneRun::Result result = run.Run(generator.Generate(choices));
    return kOutcomeBase + static_cast<int>(result.outcome);
}

// Where a scene's process writes its standard error, named after the tool's
// own process so that runs side by side keep apart.
std::filesystem::path LogOf(pid_t tool, long long seed) {
    return std::filesystem::temp_directory_path() /
           ("scene_fuzz_" + std::to_string(tool) + "_" + std::to_string(seed) + ".log");
}

// The first frame of a sanitizer's stack that lies in the project's own code
// past the assertion and handle machinery, "Player::Idle() at game/...:96".
std::string OwnFrame(const std::string& line) {
    const std::size_t in = line.find(" in ");
    const std::size_t root = line.find(PROJECT_DIR "/");
    if (in == std::string::npos || root == std::string::npos ||
        line.find("engine/platform/assert") != std::string::npos ||
        line.find("engine/scene/handle.h") != std::string::npos ||
        line.find("/fuzz/") != std::string::npos) {
        return {};
    }
    const std::string function = line.substr(in + 4, root - in - 5);
    return function + " at " + line.substr(root + sizeof(PROJECT_DIR));
}

// What a dead scene process said: the sanitizer's summary, a runtime error
// or an assertion, and where in the project's code it happened.
std::string FaultOf(const std::filesystem::path& log) {
    std::ifstream stream(log);
    std::string line;
    std::string said;
    std::string where;
    while (std::getline(stream, line)) {
        // The assertion or runtime error says more than the summary after it.
        if (line.find("runtime error:") != std::string::npos ||
            line.starts_with("[error] assertion failed") ||
            (said.empty() && line.starts_with("SUMMARY:"))) {
            said = line;
        }
        if (where.empty()) {
            where = OwnFrame(line);
        }
    }
    if (said.empty()) {
        said = "died without a report";
    }
    return where.empty() ? said : said + " in " + where;
}

int RunMany(const SceneRun& run, const SceneGenerator& generator, long long count, long long first,
            int jobs, const std::string& faultFolder) {
    const char* const kNames[] = {"loaded cleanly", "failed with one error",
                                  "failed with no error or several",
                                  "loaded, then logged errors while running"};
    std::map<int, long long> tally;
    std::vector<std::pair<long long, std::string>> faults;
    std::map<std::string, long long> faultKinds;
    std::map<pid_t, long long> running;
    long long next = first;
    const pid_t tool = getpid();
    while (next < first + count || !running.empty()) {
        while (next < first + count && static_cast<int>(running.size()) < jobs) {
            const pid_t child = fork();
            if (child == 0) {
                const int log = open(LogOf(tool, next).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (log < 0 || dup2(log, STDERR_FILENO) < 0) {
                    _exit(kUsageError);
                }
                alarm(kTimeLimit);
                _exit(RunOne(run, generator, next));
            }
            running.emplace(child, next++);
        }
        int status = 0;
        const pid_t done = wait(&status);
        const long long seed = running.at(done);
        running.erase(done);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code >= kOutcomeBase && code < kOutcomeBase + 4) {
            ++tally[code - kOutcomeBase];
        } else {
            const bool hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
            faults.emplace_back(seed, hung ? "no end within " + std::to_string(kTimeLimit) + " s"
                                           : FaultOf(LogOf(tool, seed)));
            ++faultKinds[faults.back().second];
        }
        std::filesystem::remove(LogOf(tool, seed));
    }
    for (int outcome = 0; outcome < 4; ++outcome) {
        std::printf("%lld %s\n", tally[outcome], kNames[outcome]);
    }
    std::printf("%zu faulted\n", faults.size());
    for (const auto& [kind, times] : faultKinds) {
        std::printf("%lld x %s\n", times, kind.c_str());
    }
    for (const auto& [seed, kind] : faults) {
        std::printf("fault: seed %lld: %s\n", seed, kind.c_str());
        if (!faultFolder.empty()) {
            std::filesystem::create_directories(faultFolder);
            Choices choices(static_cast<std::uint64_t>(seed));
            std::ofstream(
                std::filesystem::path(faultFolder) / ("seed_" + std::to_string(seed) + ".scene"),
                std::ios::binary)
                << generator.Generate(choices);
        }
    }
    return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        return Usage();
    }
    const SceneRun run(ASSETS_DIR, true);
    if (args[0] == "dictionary" && args.size() == 1) {
        const SceneGenerator generator(run.prefabs());
        for (const std::string& name : generator.Names()) {
            std::printf("\"%s\"\n", Escaped(name).c_str());
        }
        return 0;
    }
    long long seed = 0;
    if (args[0] == "scene" && args.size() == 2 && ParseCount(args[1], seed)) {
        const SceneGenerator generator(run.prefabs());
        Choices choices(static_cast<std::uint64_t>(seed));
        const std::string bundle = generator.Generate(choices);
        std::fwrite(bundle.data(), 1, bundle.size(), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    long long count = 0;
    if (args[0] != "run" || args.size() < 2 || !ParseCount(args[1], count)) {
        return Usage();
    }
    long long first = 0;
    long long jobs = 1;
    std::string faultFolder;
    std::vector<std::string> without;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--jobs" && i + 1 < args.size() && ParseCount(args[i + 1], jobs) &&
            jobs > 0) {
            ++i;
        } else if (args[i] == "--faults" && i + 1 < args.size()) {
            faultFolder = args[++i];
        } else if (args[i] == "--without" && i + 1 < args.size()) {
            const std::string_view names = args[++i];
            for (std::size_t start = 0; start <= names.size();) {
                const std::size_t end = std::min(names.find(',', start), names.size());
                without.emplace_back(names.substr(start, end - start));
                start = end + 1;
            }
        } else if (i != 2 || !ParseCount(args[i], first)) {
            return Usage();
        }
    }
    std::fflush(stdout);
    const SceneGenerator generator(run.prefabs(), without);
    return RunMany(run, generator, count, first, static_cast<int>(jobs), faultFolder);
}
