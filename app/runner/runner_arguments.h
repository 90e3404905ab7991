#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the headless runner was asked to do; see Help() for the options.
struct RunnerArguments {
    static constexpr int kDefaultFrames = 600;
    static constexpr const char* kUsage =
        "usage: runner <scene.json> [--frames N] [--seed S] [--replay FILE] [--level K] "
        "[--profile FILE]";

    std::string scene;
    int frames = kDefaultFrames;
    // Whether --frames was given: a replay otherwise runs to its last
    // event plus a while.
    bool framesGiven = false;
    std::uint32_t seed = 0;
    // An input script to play, empty for none.
    std::string replay;
    // The level to start at, counted from 1; 0 keeps the scene's own.
    int level = 0;
    // The player's profile to play from and save to; empty keeps none, so a
    // replay plays the same on every machine.
    std::string profile;
    // Writes the JSON Schema of every registered type instead of running.
    bool schema = false;
    bool help = false;

    // The arguments, or nullopt with `problem` saying what is wrong.
    static std::optional<RunnerArguments> Parse(int argc, const char* const* argv,
                                                std::string& problem);
    // The usage line, every option, the limits of the files read and the
    // exit codes.
    static std::string Help();
};
