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
    // Dots per inch of the display, 0 while the back end has not said (a
    // headless run, or a display that does not report it).
    static float dpi();
    // Negative values count as unknown.
    static void SetDpi(float dpi);
};

}  // namespace engine
