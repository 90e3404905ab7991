#pragma once

#include <string>

namespace engine {

class Renderer;
class SdlWindow;
class World;

// Runs a world in a window: events in, one fixed game step per displayed
// frame, the frame drawn and shown. Minimised, the game pauses: no steps,
// no drawing, until the window comes back.
class MainLoop {
public:
    struct Options {
        // Stop after this many frames; 0 runs until the window closes.
        int maxFrames = 0;
        // Where to write a PNG of the last frame drawn before stopping.
        std::string screenshotPath;
    };

    // Returns the process exit code: 0, or 1 when the screenshot failed.
    static int Run(SdlWindow& window, World& world, Renderer& renderer, const Options& options);
};

}  // namespace engine
