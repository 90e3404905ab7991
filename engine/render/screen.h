#pragma once

namespace engine {

// The pixel size of what the game draws into. The window (or a headless
// runner) sets it; cameras and canvases read it every frame.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below one pixel are raised to one so nothing divides by zero.
    static void SetSize(int width, int height);
    // Dots per inch of the display, 0 while the back end has not said (a
    // headless run, or a display that does not report it).
    static float dpi() { return dpi_; }
    // Negative values count as unknown.
    static void SetDpi(float dpi);

private:
    // A portrait phone until a back end says otherwise.
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline float dpi_ = 0.0f;
};

}  // namespace engine
