#pragma once

#include <string>
#include <string_view>

namespace engine {
class Renderer;
}

// The screenshots the game window writes, from its --screenshot option or
// from an input script, under one rule: a name ending in ".png", its folder
// made when missing, and a failure logged with its reason.
class ScreenshotFile {
public:
    static bool IsPngPath(std::string_view path);
    // Writes what `renderer` drew last; false when it could not (logged).
    static bool Write(engine::Renderer& renderer, const std::string& path);
};
