/*
 * Creates the WebGL context, keeps the canvas and the game's Screen at one size, and turns browser
 * events into pointer events for Input. Create makes the context current, sizes the canvas and
 * then installs the listeners, which hold a raw pointer to the WebCanvas until its destructor
 * removes them. Sizing and pointer conversion both go through Mapping, which measures the element
 * afresh on each call, so pointers follow the canvas's present size.
 */
#include "engine/web/web_canvas.h"

#include <emscripten/html5.h>

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/render/render_scale.h"
#include "engine/render/screen.h"
#include "engine/web/canvas_mapping.h"

namespace engine {

// The browser's callbacks, with access to the canvas they belong to.
struct WebCanvasEvents {
    static EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* canvas) {
        static_cast<WebCanvas*>(canvas)->Refresh();
        return EM_FALSE;
    }

    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* canvas) {
        static_cast<WebCanvas*>(canvas)->hidden_ = event->hidden != 0;
        return EM_FALSE;
    }

    // Handled touches return true: the browser then sends no mouse events
    // made up from them, which would press a second time.
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* canvas) {
        const CanvasMapping mapping = static_cast<WebCanvas*>(canvas)->Mapping();
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            // The list also holds fingers that did nothing in this event. Without the check, a
            // second finger landing would send another Down for the first.
            if (!touch.isChanged) {
                continue;
            }
            const Vector2 at = mapping.ToScreen(touch.targetX, touch.targetY);
            const long long id = touch.identifier;
            switch (type) {
                case EMSCRIPTEN_EVENT_TOUCHSTART:
                    Input::Feed(PointerEvent::Down(at, id));
                    break;
                case EMSCRIPTEN_EVENT_TOUCHMOVE:
                    Input::Feed(PointerEvent::Move(at, id));
                    break;
                // An end and a cancel both lift the pointer, so a touch the system interrupts is
                // not left held down.
                default:
                    Input::Feed(PointerEvent::Up(at, id));
                    break;
            }
        }
        return EM_TRUE;
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* canvas) {
        const Vector2 at =
            static_cast<WebCanvas*>(canvas)->Mapping().ToScreen(event->targetX, event->targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
                // Only the left button drives the pointer; for the others, returning false leaves
                // the browser's own handling in place.
                if (event->button != 0) {
                    return EM_FALSE;
                }
                Input::Feed(PointerEvent::Down(at));
                return EM_TRUE;
            case EMSCRIPTEN_EVENT_MOUSEUP:
                if (event->button != 0) {
                    return EM_FALSE;
                }
                Input::Feed(PointerEvent::Up(at));
                return EM_TRUE;
            // The held buttons are a bit mask with the left one in bit 0: leaving with 3 (left and
            // right) ends the drag, leaving with 2 (right alone) does not.
            case EMSCRIPTEN_EVENT_MOUSELEAVE:
                // A drag let go outside the canvas would never end: it ends
                // where it leaves.
                if ((event->buttons & 1) != 0) {
                    Input::Feed(PointerEvent::Up(at));
                }
                return EM_FALSE;
            default:
                Input::Feed(PointerEvent::Move(at));
                return EM_FALSE;
        }
    }
};

std::unique_ptr<WebCanvas> WebCanvas::Create(const std::string& selector) {
    EmscriptenWebGLContextAttributes attributes;
    // Fills in the defaults, which ask for WebGL 1, so it has to come before the settings below.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: the page behind must not show through the game's
    // translucent pixels.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    // Fixed when the context is made: a pixel ratio that changes later does not alter it.
    attributes.antialias = RenderScale::Multisample(emscripten_get_device_pixel_ratio());
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Valid handles are above zero; anything else is the error code that goes into the log.
    if (context <= 0) {
        Log::Error("WebGL 2 context creation failed on " + selector + " (error " +
                   std::to_string(static_cast<long>(context)) + ")");
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector));
    canvas->context_ = static_cast<int>(context);
    canvas->Refresh();
    canvas->ListenToEvents();
    return canvas;
}

WebCanvas::WebCanvas(std::string selector) : selector_(std::move(selector)) {}

// The listeners go first because they carry this pointer. The call removes all HTML5 listeners
// registered through Emscripten, not just this canvas's.
WebCanvas::~WebCanvas() {
    emscripten_html5_remove_all_event_listeners();
    if (context_ > 0) {
        emscripten_webgl_destroy_context(context_);
    }
}

CanvasMapping WebCanvas::Mapping() const {
    // If the element cannot be measured the sizes stay 0, which CanvasMapping raises to one CSS
    // pixel.
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    return CanvasMapping(
        cssWidth, cssHeight,
        RenderScale::PixelRatio(cssWidth, cssHeight, emscripten_get_device_pixel_ratio()));
}

// Sets the canvas's pixel buffer, not its CSS box, and tells Screen the same numbers: a 400 by 300
// box at ratio 2 gives 800 by 600 pixels and 192 dpi. Setting the size also clears the canvas
// until the next frame is drawn.
void WebCanvas::Refresh() {
    const CanvasMapping mapping = Mapping();
    emscripten_set_canvas_element_size(selector_.c_str(), mapping.drawableWidth(),
                                       mapping.drawableHeight());
    Screen::SetSize(mapping.drawableWidth(), mapping.drawableHeight());
    Screen::SetDpi(mapping.dpi());
}

void WebCanvas::ListenToEvents() {
    const char* target = selector_.c_str();
    // Browsers send resize events to the window, not to the canvas element.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                   WebCanvasEvents::OnResize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, WebCanvasEvents::OnVisibility);
    emscripten_set_touchstart_callback(target, this, EM_FALSE, WebCanvasEvents::OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_FALSE, WebCanvasEvents::OnTouch);
    emscripten_set_touchend_callback(target, this, EM_FALSE, WebCanvasEvents::OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_FALSE, WebCanvasEvents::OnTouch);
    emscripten_set_mousedown_callback(target, this, EM_FALSE, WebCanvasEvents::OnMouse);
    emscripten_set_mouseup_callback(target, this, EM_FALSE, WebCanvasEvents::OnMouse);
    emscripten_set_mousemove_callback(target, this, EM_FALSE, WebCanvasEvents::OnMouse);
    emscripten_set_mouseleave_callback(target, this, EM_FALSE, WebCanvasEvents::OnMouse);
    EmscriptenVisibilityChangeEvent visibility;
    // The callback reports only changes, so a page opened in a background tab has to be asked for
    // its state once here.
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) {
        hidden_ = visibility.hidden != 0;
    }
}

}  // namespace engine
