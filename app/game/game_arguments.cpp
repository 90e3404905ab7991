#include "app/game/game_arguments.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "app/game/input_script.h"
#include "app/game/screenshot_file.h"
#include "engine/data/scene_file_limits.h"

namespace {

template <class T>
bool ParseNumber(std::string_view text, T min, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end && value >= min;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), 1, width) &&
           ParseNumber(text.substr(x + 1), 1, height);
}

bool TakesValue(std::string_view argument) {
    return argument == "--frames" || argument == "--screenshot" || argument == "--size" ||
           argument == "--script" || argument == "--seed";
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::optional<GameArguments> GameArguments::Parse(int argc, const char* const* argv,
                                                  std::string& problem) {
    GameArguments arguments;
    bool haveScene = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (TakesValue(argument) && i + 1 >= argc) {
            problem = std::string(argument) + " needs a value";
            return std::nullopt;
        }
        if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (argument == "--hand") {
            arguments.hand = true;
        } else if (argument == "--frames") {
            if (!ParseNumber(std::string_view(argv[++i]), 1, arguments.frames)) {
                problem =
                    "--frames takes a whole number of frames, 1 or more, not " + Quoted(argv[i]);
                return std::nullopt;
            }
        } else if (argument == "--screenshot") {
            arguments.screenshot = argv[++i];
            if (!ScreenshotFile::IsPngPath(arguments.screenshot)) {
                problem = "--screenshot takes the .png file to write, not " + Quoted(argv[i]);
                return std::nullopt;
            }
            if (ScreenshotFile::IsFolder(arguments.screenshot)) {
                problem =
                    "--screenshot takes the .png file to write, not the folder " + Quoted(argv[i]);
                return std::nullopt;
            }
        } else if (argument == "--size") {
            if (!ParseSize(argv[++i], arguments.width, arguments.height)) {
                problem = "--size takes WIDTHxHEIGHT in whole points, such as 720x1280, not " +
                          Quoted(argv[i]);
                return std::nullopt;
            }
            if (arguments.width < kSmallestSide || arguments.height < kSmallestSide) {
                problem = "--size takes at least " + std::to_string(kSmallestSide) +
                          " points on each side, so the room and its buttons can be seen, not " +
                          Quoted(argv[i]);
                return std::nullopt;
            }
        } else if (argument == "--script") {
            arguments.script = argv[++i];
        } else if (argument == "--seed") {
            if (!ParseNumber<std::uint32_t>(argv[++i], 0, arguments.seed)) {
                problem = "--seed takes a whole number from 0 to " +
                          std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", not " +
                          Quoted(argv[i]);
                return std::nullopt;
            }
        } else if (argument.starts_with("-") || haveScene) {
            problem = "unexpected argument " + Quoted(argument);
            return std::nullopt;
        } else if (argument.empty()) {
            problem = "expected a scene file, found an empty path";
            return std::nullopt;
        } else {
            arguments.scene = argument;
            haveScene = true;
        }
    }
    // Without a last frame there is no frame to photograph: the loop ends
    // when the window closes, after the last frame was shown.
    if (!arguments.screenshot.empty() && arguments.frames == 0 && !arguments.help) {
        problem = "--screenshot needs --frames, which says the frame to write";
        return std::nullopt;
    }
    return arguments;
}

std::string GameArguments::Help() {
    using engine::SceneFileLimits;
    return std::string(kUsage) +
           "\n"
           "\n"
           "Plays a scene file in a window (default: assets/scenes/game.json).\n"
           "  --frames N           stop after N frames (60 a second); default: until closed\n"
           "  --screenshot F.png   write the last frame to F.png, making its folder if\n"
           "                       needed (needs --frames)\n"
           "  --size WxH           window size in points, 64 or more a side and no larger\n"
           "                       than the display (default 540x960)\n"
           "  --script FILE        play the input script FILE (below)\n"
           "  --seed S             seed the shared random generator (default 0)\n"
           "  --hand               show the tutorial hand on every touch (for videos)\n"
           "  --help               show this text\n"
           "\n"
           "An input script has one event a line, fed just before its frame:\n"
           "  <frame> down <x> <y>            press the pointer at screen pixel (x, y)\n"
           "  <frame> move <x> <y>            move it there (a drag while pressed)\n"
           "  <frame> up <x> <y>              release it there\n"
           "  <frame> press <x> <z>           press it over the floor point (x, 0, z)\n"
           "  <frame> drag <x> <z>            move it over that floor point\n"
           "  <frame> release <x> <z>         release it there\n"
           "  <frame> screenshot <file.png>   write a PNG of that frame once drawn,\n"
           "                                  making its folder if needed\n"
           "Frames count from 1 to " +
           std::to_string(InputScript::kMaxFrame) +
           " (an hour of play) and never go back; several\n"
           "events may share one. Pixels are the window's, origin at the bottom left, so a\n"
           "script fits the --size it was written for; floor points are seen through the\n"
           "main camera, so they fit any size. Blank lines and lines starting with # are\n"
           "skipped; lines end at LF, CR or CRLF. A script file is at most " +
           std::to_string(InputScript::kMaxFileBytes / SceneFileLimits::kMebibyte) +
           " MiB.\n"
           "\n"
           "Limits: a scene or prefab file is at most " +
           std::to_string(SceneFileLimits::kMaxFileBytes / SceneFileLimits::kMebibyte) +
           " MiB and holds at most " + std::to_string(SceneFileLimits::kMaxObjects) +
           " objects\nand " + std::to_string(SceneFileLimits::kMaxValues) +
           " field values, counting every prefab instance's, with prefabs placed\n"
           "inside each other at most " +
           std::to_string(SceneFileLimits::kMaxPrefabDepth) +
           " deep.\n"
           "\n"
           "Exit codes: 0 played, 1 the scene could not be loaded, the window could not\n"
           "open or a screenshot failed (the game stops at the first that fails), 2 bad\n"
           "arguments or a bad script.\n";
}
