#pragma once

#include <functional>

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
        // Called before each frame is stepped with the number the frame will
        // have (the world's frame count during it), so input fed here is read
        // by that frame.
        std::function<void(int frame)> beforeFrame;
        // Called once a frame is drawn and before it is shown, while its
        // pixels can still be read; false stops the loop there and makes Run
        // return 1, so a failure ends the run at once.
        std::function<bool(int frame)> afterFrame;
    };

    // Returns the process exit code: 0, or 1 when afterFrame failed.
    static int Run(SdlWindow& window, World& world, Renderer& renderer, const Options& options);
};

}  // namespace engine
