#pragma once

#include <functional>

namespace engine {

class Renderer;
class WebCanvas;
class World;

// Runs a world in the page: on each of the browser's animation frames, as
// many fixed game steps as the frame's time holds (see FrameClock), the last
// of them drawn to the canvas. While the page is hidden the game pauses, and it goes
// on from where it was when the page shows again.
class WebMainLoop {
public:
    struct Options {
        // Called after each game step with the world's frame count.
        std::function<void(int frame)> afterStep;
        // Asked before each game step with the frame it would make; false
        // holds the game where it is, as a hidden page does, so a test can
        // hand it input between two exact frames. Empty lets every step run.
        std::function<bool(int nextFrame)> mayStep;
    };

    // Hands the loop to the browser and returns at once; the canvas, world
    // and renderer must live for the rest of the page's life.
    static void Start(WebCanvas& canvas, World& world, Renderer& renderer, Options options);
};

}  // namespace engine
