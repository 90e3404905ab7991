#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

class ScaledFramebuffer;

// The desktop window: an SDL2 window with a GL context, resizable and aware
// of high-DPI displays. It turns mouse and touch events into pointer events
// for Input, keeps Screen at the size frames are drawn at, toggles full
// screen on F11, takes F5 as a request to refresh and reports when it is
// minimised so the game can pause. A window with more pixels than
// RenderScale allows draws its frames at fewer into a ScaledFramebuffer and
// stretches them over its own.
class SdlWindow {
public:
    struct Options {
        std::string title = "Stealth Route";
        // Portrait, a phone's shape at a size that fits a desktop screen.
        int width = 540;
        int height = 960;
        bool hidden = false;
    };

    // Null (with an error in the log) when no window or GL context can be made,
    // or when the size is larger than the display can show.
    static std::unique_ptr<SdlWindow> Create(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event; false once the window has been asked to close.
    bool PollEvents();
    // Whether F5, the desktop's refresh key, was pressed since the last call.
    bool TakeRefreshRequest() { return std::exchange(refreshRequested_, false); }
    void SwapBuffers();
    bool minimized() const { return minimized_; }
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);
    // The pixels frames are drawn at: the window's own, or fewer on a window
    // too large for the budget.
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // Whether frames are drawn at fewer pixels than the window has.
    bool scaled() const { return scaled_ != nullptr; }
    // Whether the context speaks OpenGL ES rather than desktop GL.
    bool isGles() const { return gles_; }

private:
    struct Handles;
    explicit SdlWindow(std::unique_ptr<Handles> handles);
    void RefreshDrawableSize();

    std::unique_ptr<Handles> handles_;
    // After the handles, so it goes while the GL context is still there.
    std::unique_ptr<ScaledFramebuffer> scaled_;
    bool minimized_ = false;
    bool fullscreen_ = false;
    bool refreshRequested_ = false;
    bool gles_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
};

}  // namespace engine
