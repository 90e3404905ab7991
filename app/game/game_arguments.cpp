/*
 * Turns the game's command line into a GameArguments value, or into a message saying what is wrong
 * with it. Describe registers the options with their help texts and checks on a CommandLine; Parse
 * runs the arguments through it and Help prints the same registrations, so the two cannot list
 * different options. The option callbacks write straight into the GameArguments they were given,
 * which must therefore outlive the CommandLine's use. A rule that joins two options is tested in
 * Parse, once the whole line has been read.
 */
#include "app/game/game_arguments.h"

#include <limits>
#include <string_view>

#include "app/session/command_line.h"
#include "app/session/input_script.h"
#include "app/session/number_argument.h"
#include "app/session/screenshot_file.h"
#include "engine/data/scene_file_limits.h"

namespace {

// Splits at the first 'x': "720x1280" gives 720 from the text before it and 1280 from all the text
// after it. Both sides have to be whole numbers of 1 or more. The width may already be written
// when the height is refused, so the outputs count only when this returns true.
bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && NumberArgument::Read(text.substr(0, x), 1, width) &&
           NumberArgument::Read(text.substr(x + 1), 1, height);
}

// Puts the value in quotes inside an error message, so an empty value or one with spaces still
// shows where it starts and ends.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The script format, the limits of the files read and the exit codes.
std::string Footer() {
    using engine::SceneFileLimits;
    // The first literal is made a std::string because two plain literals cannot be joined with +.
    // The limits come from the constants themselves, so the help text follows when one of them
    // changes.
    return std::string(
               "An input script has one event a line, fed just before its frame:\n"
               "  <frame> down <x> <y>            press the pointer at screen pixel (x, y)\n"
               "  <frame> move <x> <y>            move it there (a drag while pressed)\n"
               "  <frame> up <x> <y>              release it there\n"
               "  <frame> press <x> <z>           press it over the floor point (x, 0, z)\n"
               "  <frame> drag <x> <z>            move it over that floor point\n"
               "  <frame> release <x> <z>         release it there\n"
               "  <frame> screenshot <file.png>   write a PNG of that frame once drawn,\n"
               "                                  making its folder if needed\n"
               "Frames count from 1 to ") +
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
           "A level file of the scene's list that changes on disk while the game runs is\n"
           "loaded again at once, and the level in play rebuilt; F5 loads the level in play\n"
           "again. An edit that cannot be loaded shows its error at the top of the window\n"
           "and the old level stays.\n"
           "\n"
           "Exit codes: 0 played, 1 the scene could not be loaded, the window could not\n"
           "open or a screenshot failed (the game stops at the first that fails), 2 bad\n"
           "arguments, a bad script or a level the scene does not have.\n";
}

// Shared by Parse and Help. An option's callback stores the value and returns an empty string to
// accept it, or the message to show when it refuses it.
void Describe(CommandLine& line, GameArguments& arguments, bool& haveScene) {
    line.Scene(arguments.scene, haveScene,
               "the scene file to play (default: assets/scenes/game.json)");
    line.Option("--frames", "N", "stop after N frames (60 a second); default: until closed",
                [&arguments](const std::string& value) {
                    // The minimum of 1 keeps 0 free for "no limit", which is also how Parse tells
                    // that --frames was not given.
                    return NumberArgument::Read(value, 1, arguments.frames)
                               ? std::string()
                               : "--frames takes a whole number of frames, 1 or more, not " +
                                     Quoted(value);
                });
    line.Option("--screenshot", "F.png",
                "write the last frame to F.png, making its folder if needed (needs --frames)",
                [&arguments](const std::string& value) {
                    arguments.screenshot = value;
                    // The name is tested first and the folder second: a folder that is itself
                    // named like a PNG file passes this test and is caught by the next one, with a
                    // message of its own.
                    if (!ScreenshotFile::IsPngPath(value)) {
                        return "--screenshot takes the .png file to write, not " + Quoted(value);
                    }
                    return ScreenshotFile::IsFolder(value)
                               ? "--screenshot takes the .png file to write, not the folder " +
                                     Quoted(value)
                               : std::string();
                });
    line.Option("--size", "WxH",
                "window size in points, 64 or more a side and no larger than the display "
                "(default 540x960)",
                [&arguments](const std::string& value) {
                    if (!ParseSize(value, arguments.width, arguments.height)) {
                        return "--size takes WIDTHxHEIGHT in whole points, such as 720x1280, not " +
                               Quoted(value);
                    }
                    // ParseSize accepts sides from 1 up, so a well-formed but tiny size gets this
                    // message instead of the one about the format: "50x960" is refused here,
                    // "64x64" passes.
                    if (arguments.width < GameArguments::kSmallestSide ||
                        arguments.height < GameArguments::kSmallestSide) {
                        return "--size takes at least " +
                               std::to_string(GameArguments::kSmallestSide) +
                               " points on each side, so the room and its buttons can be seen, "
                               "not " +
                               Quoted(value);
                    }
                    // Written as std::string() because the lambda's returns must all have one
                    // type; a bare "" would not compile beside the messages above.
                    return std::string();
                });
    line.Option("--script", "FILE", "play the input script FILE (below)",
                [&arguments](const std::string& value) {
                    // The path is kept unread here; main loads the script later and takes an empty
                    // path as no script.
                    arguments.script = value;
                    return std::string();
                });
    line.Option("--seed", "S", "seed the shared random generator (default 0)",
                [&arguments](const std::string& value) {
                    // The type is named because the literal 0 is an int while the seed is
                    // unsigned. The upper bound in the message comes from that same type.
                    return NumberArgument::Read<std::uint32_t>(value, 0, arguments.seed)
                               ? std::string()
                               : "--seed takes a whole number from 0 to " +
                                     std::to_string(std::numeric_limits<std::uint32_t>::max()) +
                                     ", not " + Quoted(value);
                });
    line.Option("--level", "K", "start at level K of the scene's list, counted from 1",
                [&arguments](const std::string& value) {
                    // Just the lower bound can be tested here, as the scene is not loaded yet;
                    // main hands the number to the session, which knows the levels. Refusing 0
                    // keeps it free for the scene's own start level.
                    return NumberArgument::Read(value, 1, arguments.level)
                               ? std::string()
                               : "--level takes a level number, 1 or more, not " + Quoted(value);
                });
    line.Option("--profile", "FILE",
                "keep the player's progress and settings in FILE (default: profile.json in "
                "$XDG_DATA_HOME/stealth-route, else ~/.local/share/stealth-route)",
                [&arguments](const std::string& value) {
                    arguments.profile = value;
                    // An empty path is refused here, so an empty profile field after a good parse
                    // means the option was not given.
                    return value.empty()
                               ? "--profile takes the profile file's path, not " + Quoted(value)
                               : std::string();
                });
    line.Flag("--hand", arguments.hand, "show the tutorial hand on every touch (for videos)");
    line.Footer(Footer());
}

}  // namespace

// Reads the arguments through the registered callbacks, then tests what no single callback can
// see. On failure the result is nullopt and main prints the problem with the usage line.
std::optional<GameArguments> GameArguments::Parse(int argc, const char* const* argv,
                                                  std::string& problem) {
    GameArguments arguments;
    bool haveScene = false;
    CommandLine line("game", kUsage, "Plays a scene file in a window.");
    Describe(line, arguments, haveScene);
    switch (line.Parse(argc, argv, problem)) {
        case CommandLine::Result::Help:
            // Help returns before the test of --screenshot against --frames, so a request for help
            // is not answered with a complaint about the other options.
            arguments.help = true;
            return arguments;
        case CommandLine::Result::Bad:
            // The CommandLine was handed `problem` for its own message, so nothing is added here.
            return std::nullopt;
        case CommandLine::Result::Parsed:
            break;
    }
    // Without a last frame there is no frame to photograph: the loop ends
    // when the window closes, after the last frame was shown.
    if (!arguments.screenshot.empty() && arguments.frames == 0) {
        problem = "--screenshot needs --frames, which says the frame to write";
        return std::nullopt;
    }
    return arguments;
}

// Registers the options on a throwaway GameArguments just to print them. It is declared before the
// line, and so destroyed after it, since the callbacks hold references to it.
std::string GameArguments::Help() {
    GameArguments arguments;
    bool haveScene = false;
    CommandLine line("game", kUsage, "Plays a scene file in a window.");
    Describe(line, arguments, haveScene);
    return line.Help();
}
