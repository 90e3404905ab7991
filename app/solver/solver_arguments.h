#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the solver was asked to do; see Help() for the options.
struct SolverArguments {
    static constexpr double kDefaultSeconds = 120.0;
    static constexpr const char* kUsage =
        "usage: solver <scene.json> --level K [--seconds S] [--jobs N] [--seed S] [--out FILE] "
        "[--trivial]";

    std::string scene;
    // Counted from 1, as the runner counts levels.
    int level = 0;
    double seconds = kDefaultSeconds;
    // Threads playing games; 0 is one per processor.
    int jobs = 0;
    // Seeds the search's choices, so a run can be made again.
    std::uint64_t seed = 0;
    // Where the replay goes; empty writes it to the standard output.
    std::string out;
    bool trivial = false;
    bool help = false;

    // The arguments, or nullopt with `problem` saying what is wrong.
    static std::optional<SolverArguments> Parse(int argc, const char* const* argv,
                                                std::string& problem);
    // The usage line, every option and the exit codes.
    static std::string Help();
};
