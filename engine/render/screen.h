#pragma once

namespace engine {

// The pixel size of what the current world draws into. The window (or a
// headless runner) sets it; cameras and canvases read it every frame.
class Screen {
public:
    static int width();
    static int height();
    // Sizes below one pixel are raised to one so nothing divides by zero.
    static void SetSize(int width, int height);
};

}  // namespace engine
