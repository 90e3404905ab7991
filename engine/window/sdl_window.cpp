/*
 * Opens an SDL window with a GL context and stands between it and the engine. Create starts the
 * SDL subsystems, checks the requested size, makes window and context, then measures the drawable.
 * That measurement chooses between drawing straight to the window and drawing into a smaller
 * framebuffer, and runs again on size changes and full screen switches. PollEvents uses the
 * resulting sizes to place pointer events, and SwapBuffers uses them to stretch a reduced frame
 * over the window before showing it.
 */
#include "engine/window/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/render_scale.h"
#include "engine/render/scaled_framebuffer.h"
#include "engine/render/screen.h"

namespace engine {

struct SdlWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Releases in reverse order of creation: the context goes while its window still exists, and
    // the subsystems go last. Null members are skipped, so a half-finished Create cleans up the
    // same way.
    ~Handles() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

namespace {

// Desktop GL 3.3 core first, then GL ES 3.0; the renderer speaks both.
bool CreateContext(SDL_Window* window, SDL_GLContext& context, bool& gles) {
    // SDL reads these attributes when a context is created, so each attempt sets all three before
    // its call.
    struct Attempt {
        int profile;
        int major;
        int minor;
    };
    const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
                                {SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
    for (const Attempt& a : attempts) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        context = SDL_GL_CreateContext(window);
        if (context != nullptr) {
            // Written only on success; after two failures the caller's flag is untouched and
            // SDL_GetError describes the last attempt.
            gles = a.profile == SDL_GL_CONTEXT_PROFILE_ES;
            return true;
        }
    }
    return false;
}

// The offscreen and dummy drivers draw into memory behind a nominal display
// that says nothing of what can be shown; their windows are held to the size
// of the largest screens made, so a mistyped size cannot take gigabytes.
constexpr int kLargestOffscreenSide = 8192;

// Why a window of `width` x `height` points cannot be made here, or empty:
// a window larger than the display is never seen whole, and its drawable
// takes memory in proportion to its area.
std::string SizeProblem(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string driver =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        // The limit itself is accepted: 8192x8192 passes, 8193x100 is refused.
        if (width > kLargestOffscreenSide || height > kLargestOffscreenSide) {
            return "window size " + size + " is larger than " +
                   std::to_string(kLargestOffscreenSide) + "x" +
                   std::to_string(kLargestOffscreenSide) + ", the most an offscreen window may be";
        }
        return {};
    }
    // Usable bounds leave out areas such as a taskbar. With 1920x1040 usable, 540x960 passes and
    // 540x1080 is refused. If the bounds cannot be read, the size is let through.
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return {};
    }
    if (width > display.w || height > display.h) {
        return "window size " + size + " is larger than the display's " +
               std::to_string(display.w) + "x" + std::to_string(display.h);
    }
    return {};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const Options& options) {
    // Touches arrive as touches; synthetic mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL video init failed: ") + SDL_GetError());
        return nullptr;
    }
    // Made only once the subsystems have started, so its destructor's quit pairs with that start,
    // and each early return below undoes whatever was made so far.
    auto handles = std::make_unique<Handles>();
    if (const std::string problem = SizeProblem(options.width, options.height); !problem.empty()) {
        Log::Error(problem);
        return nullptr;
    }
    // Buffer attributes must be set before the window is created, because SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // High DPI lets the drawable have more pixels than the window has points, which is why both
    // sizes are tracked separately.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    handles->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (handles->window == nullptr) {
        Log::Error(std::string("SDL window creation failed: ") + SDL_GetError());
        return nullptr;
    }
    bool gles = false;
    if (!CreateContext(handles->window, handles->context, gles)) {
        Log::Error(std::string("SDL GL context creation failed: ") + SDL_GetError());
        return nullptr;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made current; 1 asks for
    // swaps in step with the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<SdlWindow> window(new SdlWindow(std::move(handles)));
    window->gles_ = gles;
    // All sizes are zero until this first measurement, which also gives Screen its size before the
    // caller receives the window.
    window->RefreshDrawableSize();
    return window;
}

SdlWindow::SdlWindow(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Defined here because the header only declares Handles and ScaledFramebuffer, and unique_ptr
// needs the complete types to delete them.
SdlWindow::~SdlWindow() = default;

// Works out the size frames are drawn at from pixels per point. A window of 1000x800 points with
// 2000x1600 pixels has a ratio of 2; if RenderScale answers 1.5, frames are drawn at 1500x1200.
// The max with 1 keeps a tiny or empty window from asking for a zero-sized framebuffer.
void SdlWindow::RefreshDrawableSize() {
    SDL_GL_GetDrawableSize(handles_->window, &pixelWidth_, &pixelHeight_);
    SDL_GetWindowSize(handles_->window, &windowWidth_, &windowHeight_);
    const double ratio = windowWidth_ > 0 ? static_cast<double>(pixelWidth_) / windowWidth_ : 1.0;
    const double drawn = RenderScale::PixelRatio(windowWidth_, windowHeight_, ratio);
    // Full size is the starting point, so it also stands when the scaled framebuffer cannot be
    // resized.
    drawableWidth_ = pixelWidth_;
    drawableHeight_ = pixelHeight_;
    if (drawn < ratio) {
        // Rounded down, so the pixels drawn stay within the budget.
        const int width = std::max(1, static_cast<int>(windowWidth_ * drawn));
        const int height = std::max(1, static_cast<int>(windowHeight_ * drawn));
        if (!scaled_) {
            scaled_ = std::make_unique<ScaledFramebuffer>();
        }
        if (scaled_->Resize(width, height)) {
            drawableWidth_ = width;
            drawableHeight_ = height;
            // Bound at once, so drawing that follows lands in the scaled framebuffer without
            // waiting for the next swap.
            scaled_->Bind();
        } else {
            scaled_.reset();
        }
    } else {
        scaled_.reset();
    }
    Screen::SetSize(drawableWidth_, drawableHeight_);
    float diagonalDpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(handles_->window);
    // A display or DPI that cannot be read leaves Screen's previous DPI in place. At 200 DPI,
    // drawing 1500 of 2000 pixels across gives 150.
    if (display >= 0 && SDL_GetDisplayDPI(display, &diagonalDpi, nullptr, nullptr) == 0) {
        // Of the pixels drawn, so what is sized in inches keeps its size.
        Screen::SetDpi(diagonalDpi * static_cast<float>(drawableWidth_) /
                       static_cast<float>(std::max(pixelWidth_, 1)));
    }
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(handles_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        Log::Warning(std::string("SDL full screen switch failed: ") + SDL_GetError());
        return;
    }
    // Changed only after SDL accepts the switch, so a failure leaves the flag matching the window
    // and the next F11 tries the same switch again.
    fullscreen_ = fullscreen;
    RefreshDrawableSize();
}

bool SdlWindow::PollEvents() {
    // Mouse coordinates come in window points, top-left origin; the game
    // works in drawable pixels from the bottom left.
    const auto toScreen = [this](float x, float y) {
        // Scales points to drawn pixels, then flips y. With 540x960 points drawn at 1080x1920, a
        // click at (100, 60) becomes (200, 1800). A zero window size falls back to a scale of 1.
        const float sx = windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / windowWidth_ : 1;
        const float sy =
            windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / windowHeight_ : 1;
        return Vector2{x * sx, static_cast<float>(drawableHeight_) - y * sy};
    };
    // SDL gives touches as fractions of the window from the top left, so they need no point size:
    // (0.25, 0.5) at 1080x1920 becomes (270, 960).
    const auto fromTouch = [this](float x, float y) {
        return Vector2{x * static_cast<float>(drawableWidth_),
                       (1.0f - y) * static_cast<float>(drawableHeight_)};
    };
    bool open = true;
    SDL_Event event;
    // A quit event does not stop the loop; the rest of the queue is still handled before false is
    // returned.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        minimized_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimized_ = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // SDL sends this for size changes made by the user and by the program, and
                        // later events in the queue are then converted with the new size.
                        RefreshDrawableSize();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // Ignoring repeats keeps a held F11 from flipping back and forth. Escape needs no
                // such test, since it does nothing once full screen is left.
                if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
                    SetFullscreen(!fullscreen_);
                } else if (event.key.keysym.sym == SDLK_ESCAPE && fullscreen_) {
                    SetFullscreen(false);
                } else if (event.key.keysym.sym == SDLK_F5 && event.key.repeat == 0) {
                    // Stays set until TakeRefreshRequest clears it, so several presses between two
                    // calls count as one.
                    refreshRequested_ = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    Input::Feed(PointerEvent::Down(toScreen(static_cast<float>(event.button.x),
                                                            static_cast<float>(event.button.y))));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    Input::Feed(PointerEvent::Up(toScreen(static_cast<float>(event.button.x),
                                                          static_cast<float>(event.button.y))));
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves are fed whether or not a button is held, while presses and releases pass
                // only for the left button.
                Input::Feed(PointerEvent::Move(toScreen(static_cast<float>(event.motion.x),
                                                        static_cast<float>(event.motion.y))));
                break;
            case SDL_FINGERDOWN:
                // The finger's id goes along with its down, move and up events, so simultaneous
                // touches can be told apart.
                Input::Feed(PointerEvent::Down(fromTouch(event.tfinger.x, event.tfinger.y),
                                               static_cast<long long>(event.tfinger.fingerId)));
                break;
            case SDL_FINGERMOTION:
                Input::Feed(PointerEvent::Move(fromTouch(event.tfinger.x, event.tfinger.y),
                                               static_cast<long long>(event.tfinger.fingerId)));
                break;
            case SDL_FINGERUP:
                Input::Feed(PointerEvent::Up(fromTouch(event.tfinger.x, event.tfinger.y),
                                             static_cast<long long>(event.tfinger.fingerId)));
                break;
            default:
                break;
        }
    }
    return open;
}

void SdlWindow::SwapBuffers() {
    // The stretch has to come before the swap to be in the frame shown, and it targets the
    // window's own pixels, not the drawn size. Binding again afterwards sends the next frame to
    // the scaled framebuffer.
    if (scaled_) {
        scaled_->Present(pixelWidth_, pixelHeight_);
    }
    SDL_GL_SwapWindow(handles_->window);
    if (scaled_) {
        scaled_->Bind();
    }
}

}  // namespace engine
