#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the headless runner was asked to do:
//   runner <scene.json> [--frames N] [--seed S]
struct RunnerArguments {
    static constexpr int kDefaultFrames = 600;
    static constexpr const char* kUsage = "usage: runner <scene.json> [--frames N] [--seed S]";

    std::string scene;
    int frames = kDefaultFrames;
    std::uint32_t seed = 0;

    // The arguments, or nullopt with `problem` saying what is wrong.
    static std::optional<RunnerArguments> Parse(int argc, const char* const* argv,
                                                std::string& problem);
};
