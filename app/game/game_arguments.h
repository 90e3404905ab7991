#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the game window was asked to do; see Help() for the options.
struct GameArguments {
    static constexpr const char* kUsage =
        "usage: game [scene.json] [--frames N] [--screenshot FILE.png] [--size WxH] "
        "[--script FILE] [--seed S] [--level K] [--hand] [--help]";

    // Empty for the game's own scene.
    std::string scene;
    // 0 runs until the window is closed.
    int frames = 0;
    std::string screenshot;
    // A window narrower or lower than this shows nothing a player can use.
    static constexpr int kSmallestSide = 64;

    // Window size in points; 0 keeps the window's own default.
    int width = 0;
    int height = 0;
    std::string script;
    std::uint32_t seed = 0;
    // The level to start at, counted from 1; 0 keeps the scene's own.
    int level = 0;
    // Shows the tutorial hand on every touch, for recording tutorial videos.
    bool hand = false;
    bool help = false;

    // The arguments, or nullopt with `problem` saying what is wrong.
    static std::optional<GameArguments> Parse(int argc, const char* const* argv,
                                              std::string& problem);
    // The usage line, every option and the input script format.
    static std::string Help();
};
