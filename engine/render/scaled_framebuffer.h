#pragma once

namespace engine {

// Frames drawn at fewer pixels than the window has (see RenderScale): into an
// offscreen colour and depth buffer, then stretched over the window's own
// framebuffer with linear filtering. Needs the window's GL context current
// for its whole life.
class ScaledFramebuffer {
public:
    // Null-sized until Resize; draws go to the window until then.
    ScaledFramebuffer() = default;
    ~ScaledFramebuffer();
    ScaledFramebuffer(const ScaledFramebuffer&) = delete;
    ScaledFramebuffer& operator=(const ScaledFramebuffer&) = delete;

    // Draws go into a `width` x `height` buffer from now on. False, with an
    // error in the log and draws left to the window, when the driver cannot
    // make one that size.
    bool Resize(int width, int height);
    // Stretches what was drawn over the window's framebuffer of
    // `windowWidth` x `windowHeight` pixels and leaves that bound, for the
    // window to show; Bind sends the next frame's draws back here.
    void Present(int windowWidth, int windowHeight) const;
    void Bind() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();

    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
