#pragma once

#include <string>
#include <string_view>

namespace engine {
class Renderer;
}

// The screenshots the game window writes, from its --screenshot option or
// from an input script, under one rule: a name ending in ".png", its folder
// made when missing, and a failure logged with its reason. They go where the
// user asked, outside the project too: the script is the user's own.
class ScreenshotFile {
public:
    // A file name before ".png" and no NUL byte, which would cut the path the
    // system is handed short of the one asked for.
    static bool IsPngPath(std::string_view path);
    // Whether `path` is a folder already, which no PNG can be written over.
    static bool IsFolder(const std::string& path);
    // Writes what `renderer` drew last; false when it could not (logged).
    static bool Write(engine::Renderer& renderer, const std::string& path);
};
