#pragma once

#include <memory>

namespace engine {

// A GL ES 3 context drawing into an offscreen buffer through EGL, with no
// window and no display server: Mesa's software rasteriser serves it on any
// machine, which is what lets rendering tests run headless.
class OffscreenGlContext {
public:
    // Null (with an error in the log) when no such context can be made here.
    static std::unique_ptr<OffscreenGlContext> Create(int width, int height);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void MakeCurrent();

private:
    struct Handles;
    OffscreenGlContext(std::unique_ptr<Handles> handles, int width, int height);

    std::unique_ptr<Handles> handles_;
    int width_;
    int height_;
};

}  // namespace engine
