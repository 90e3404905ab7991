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

private:
    // A portrait phone until a back end says otherwise.
    static inline int width_ = 720;
    static inline int height_ = 1280;
};

}  // namespace engine
