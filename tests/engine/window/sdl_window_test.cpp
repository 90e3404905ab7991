/*
 * Drives a real window by pushing events into SDL's queue and checks what reaches the input state,
 * the screen size and the window's own flags. Input tests follow one path: push an event, let the
 * window poll it, update the input, then read it. Other tests render through the window's GL
 * context and read pixels back, both at full size and through a smaller framebuffer. The last two
 * tests make their own windows, since they need sizes the fixture doesn't use.
 */
#include "engine/window/sdl_window.h"
#include "tests/support/standard_world.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/platform/log_capture.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_scale.h"
#include "engine/render/scaled_framebuffer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "tests/engine/render/gl_driver_leaks.h"

namespace engine {
namespace {

// SDL's offscreen video driver gives a real window and GL context with no
// display server, so the window's event handling runs in CI.
class SdlWindowTest : public testing::Test {
protected:
    // SDL reads the driver name when its video part starts, so the variable must be set before the
    // window is created. The input state is static and is reset so that nothing from an earlier
    // test is seen.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Input::Reset();
        SdlWindow::Options options;
        options.width = 200;
        options.height = 400;
        window_ = SdlWindow::Create(options);
        ASSERT_NE(window_, nullptr);
    }
    // The window goes first, while the world it reports to still exists; the input is reset after
    // it, so nothing the window did carries over to the next test.
    void TearDown() override {
        window_.reset();
        Input::Reset();
    }

    // Takes window coordinates, with y counted down from the top. SDL copies the event into its
    // queue, so the local may go out of scope; nothing is handled until the window polls.
    static void PushMouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    // SDL reports window changes as one event type, with the kind of change held in a field of its
    // own.
    static void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    // Declared first so it outlives the window and its GL context.
    test::IgnoreGlDriverLeaks driverLeaks_;
    // The window hands its size and pointer events to the current world.
    test::StandardWorld world_;
    std::unique_ptr<SdlWindow> window_;
};

TEST_F(SdlWindowTest, ScreenTakesTheDrawableSize) {
    EXPECT_EQ(Screen::width(), window_->drawableWidth());
    EXPECT_EQ(Screen::height(), window_->drawableHeight());
    EXPECT_GT(window_->drawableHeight(), window_->drawableWidth()) << "portrait";
}

TEST_F(SdlWindowTest, MouseClicksBecomePointerEventsWithTheOriginAtTheBottomLeft) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 50, 100);
    ASSERT_TRUE(window_->PollEvents());
    Input::Update();
    ASSERT_TRUE(Input::GetMouseButtonDown(0));
    // Drawable pixels per window unit, which can differ from 1 on a dense display. At scale 1 a
    // click at (50, 100) in the 400 high window reads as (50, 300), and the release at y = 390
    // reads as y = 10.
    const float scale = static_cast<float>(window_->drawableHeight()) / 400.0f;
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 50.0f * scale);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, window_->drawableHeight() - 100.0f * scale);

    PushMouseButton(SDL_MOUSEBUTTONUP, 60, 390);
    window_->PollEvents();
    Input::Update();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().y, window_->drawableHeight() - 390.0f * scale);
}

TEST_F(SdlWindowTest, TouchesUseTheirNormalisedPositionAndOwnIds) {
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 5;
    // SDL gives touches as fractions of the window with y counted from the top, so 0.75 down
    // becomes 0.25 of the height up from the bottom. Unlike a mouse click, this needs only the
    // drawable size, not the scale.
    event.tfinger.x = 0.25f;
    event.tfinger.y = 0.75f;
    SDL_PushEvent(&event);
    window_->PollEvents();
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::fingers()[0].pointerId, 5);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 0.25f * window_->drawableWidth());
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 0.25f * window_->drawableHeight());
}

TEST_F(SdlWindowTest, MinimisingPausesUntilRestoredAndQuitClosesTheWindow) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window_->PollEvents();
    EXPECT_TRUE(window_->minimized());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    window_->PollEvents();
    EXPECT_FALSE(window_->minimized());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The return value tells whether to go on: the mouse test sees true after a click, and a quit
    // event makes it false.
    EXPECT_FALSE(window_->PollEvents());
}

TEST_F(SdlWindowTest, F11TogglesFullScreenAndEscapeLeavesIt) {
    const auto pressKey = [](SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    };
    pressKey(SDLK_F11);
    window_->PollEvents();
    EXPECT_TRUE(window_->fullscreen());
    pressKey(SDLK_F11);
    window_->PollEvents();
    EXPECT_FALSE(window_->fullscreen());
    // Both keys wait in the queue for a single poll, so this also checks that they are handled in
    // order: F11 enters full screen, then escape leaves it.
    pressKey(SDLK_F11);
    pressKey(SDLK_ESCAPE);
    window_->PollEvents();
    EXPECT_FALSE(window_->fullscreen());
    pressKey(SDLK_ESCAPE);
    window_->PollEvents();
    EXPECT_FALSE(window_->fullscreen()) << "escape in a window does nothing";
}

TEST_F(SdlWindowTest, ItsContextRunsTheRenderer) {
    // The renderer needs a current GL context, which creating the window in SetUp has provided.
    GlRenderer renderer;
    EXPECT_TRUE(renderer.ok());
}

// Sets just the size and the background and adds nothing to draw, so the rendered picture is one
// flat colour that a single pixel can identify.
RenderFrame Cleared(int width, int height, Color colour) {
    RenderFrame frame;
    frame.camera.pixelWidth = width;
    frame.camera.pixelHeight = height;
    frame.background = colour;
    return frame;
}

// Reads from framebuffer 0, the window itself, whatever was bound before, and leaves the read
// binding there. GL writes four bytes straight into the result, so this relies on Color32 holding
// r, g, b and a as single bytes in that order. The origin is at the bottom left.
Color32 WindowPixel(int x, int y) {
    Color32 pixel;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

TEST_F(SdlWindowTest, AScaledFrameIsStretchedOverTheWholeWindow) {
    ASSERT_FALSE(window_->scaled()) << "a small window draws at its own size";
    GlRenderer renderer;
    const int width = window_->drawableWidth();
    const int height = window_->drawableHeight();
    // The window starts red and the small frame is blue, so each later pixel tells which of the
    // two it came from.
    renderer.Render(Cleared(width, height, Color::Red()));
    ScaledFramebuffer scaled;
    // A quarter of each side, so the picture must grow fourfold both ways to fill the window.
    ASSERT_TRUE(scaled.Resize(width / 4, height / 4));
    scaled.Bind();
    renderer.Render(Cleared(width / 4, height / 4, Color::Blue()));
    EXPECT_EQ(WindowPixel(width - 1, height - 1).b, 0) << "drawn offscreen, not on the window";
    scaled.Present(width, height);
    // Both opposite corners and the centre: a picture copied without stretching would leave the
    // far corner red.
    for (const auto& [x, y] : {std::pair{0, 0}, {width / 2, height / 2}, {width - 1, height - 1}}) {
        const Color32 pixel = WindowPixel(x, y);
        EXPECT_EQ(pixel.r, 0) << x << ", " << y;
        EXPECT_EQ(pixel.b, 255) << x << ", " << y;
    }
}

// A full-screen window on a large display fills more pixels than a weak GPU
// keeps up with; it draws as many as the budget allows, and the pointer
// lands on the frame as drawn.
TEST(SdlWindowScaleTest, AWindowPastThePixelBudgetDrawsWithinIt) {
    const test::IgnoreGlDriverLeaks driverLeaks;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The world must exist before the window, which hands it its size as it is created.
    test::StandardWorld world;
    Input::Reset();
    SdlWindow::Options options;
    options.width = 1000;
    options.height = 1600;
    const std::unique_ptr<SdlWindow> window = SdlWindow::Create(options);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->scaled());
    EXPECT_EQ(Screen::width(), window->drawableWidth());
    // Together with the next check this holds the pixel count between 99% and 100% of the budget,
    // so the scale is neither too large nor needlessly small. The aspect ratio stays near 1000 /
    // 1600 = 0.625, with some room for rounding to whole pixels.
    EXPECT_LE(Screen::width() * Screen::height(), RenderScale::kMaxPixels);
    EXPECT_GT(Screen::width() * Screen::height(), RenderScale::kMaxPixels * 0.99);
    EXPECT_NEAR(static_cast<double>(Screen::width()) / Screen::height(), 1000.0 / 1600.0, 0.01);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // Halfway across and a quarter of the way down the window, so 0.5 of the width and 0.75 of the
    // height up from the bottom, measured in the scaled screen and not in the window's 1000 x
    // 1600.
    press.button.x = 500;
    press.button.y = 400;
    SDL_PushEvent(&press);
    window->PollEvents();
    Input::Update();
    EXPECT_NEAR(Input::mousePosition().x, Screen::width() * 0.5f, 1.0f);
    EXPECT_NEAR(Input::mousePosition().y, Screen::height() * 0.75f, 1.0f);

    GlRenderer renderer;
    renderer.Render(Cleared(Screen::width(), Screen::height(), Color::Blue()));
    const std::optional<Texture> drawn = renderer.ReadPixels();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->width(), Screen::width()) << "the renderer draws at the scaled size";
    window->SwapBuffers();
}

// A window past the largest screens once made a drawable of gigabytes; it is
// refused before anything is made, whichever side is too long.
TEST(SdlWindowSizeTest, AWindowTooLargeToShowIsRefusedWithItsSize) {
    // Asking the video driver for its display loads it, as opening a window does.
    const test::IgnoreGlDriverLeaks driverLeaks;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Both sides too long, then each side alone at 8193, one past the limit of 8192, so a check of
    // just one side or of the area would let one through.
    const std::pair<int, int> sizes[] = {{16384, 16384}, {200, 8193}, {8193, 200}};
    for (const auto& [width, height] : sizes) {
        // A new capture for each size, so a message from an earlier size can't satisfy the check.
        const LogCapture log;
        SdlWindow::Options options;
        options.width = width;
        options.height = height;
        EXPECT_EQ(SdlWindow::Create(options), nullptr) << width << "x" << height;
        EXPECT_TRUE(log.Contains(
            LogLevel::Error, "window size " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is larger than 8192x8192, the most an offscreen window "
                                 "may be"))
            << width << "x" << height;
    }
}

}  // namespace
}  // namespace engine
