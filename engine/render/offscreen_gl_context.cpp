/*
 * Makes an OpenGL ES 3 context on Mesa's surfaceless EGL platform, drawing into a pbuffer. Create
 * stores each handle in Handles as soon as it has it, so returning at a failed step releases just
 * what was obtained so far. On success the context is already current on the calling thread.
 */
#include "engine/render/offscreen_gl_context.h"

#include <epoxy/egl.h>

#include <cstdio>
#include <string>

#include "engine/platform/log.h"

namespace engine {

// Owns the EGL objects; the EGL_NO_* defaults mark what was never created, and the destructor
// skips those.
struct OffscreenGlContext::Handles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    ~Handles() {
        if (display == EGL_NO_DISPLAY) {
            return;
        }
        // Unbinding comes first because EGL puts off destroying a context or surface that is still
        // current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) {
            eglDestroySurface(display, surface);
        }
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
        eglTerminate(display);
        eglReleaseThread();
    }
};

namespace {

EGLDisplay OpenSurfacelessDisplay() {
    // This is a client extension, so it is queried without a display, before one exists.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return EGL_NO_DISPLAY;
    }
    return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// Call this straight after the failing step: eglGetError reports the thread's latest EGL call and
// then resets. The buffer holds "0x", up to eight hex digits and the terminator, 11 characters in
// all.
void Fail(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%x", static_cast<unsigned>(eglGetError()));
    Log::Error(std::string("Offscreen GL context: ") + step + " failed (EGL error " + code + ")");
}

}  // namespace

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(int width, int height) {
    auto handles = std::make_unique<Handles>();
    handles->display = OpenSurfacelessDisplay();
    if (handles->display == EGL_NO_DISPLAY) {
        Log::Error("Offscreen GL context: no surfaceless EGL platform on this machine");
        return nullptr;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(handles->display, &major, &minor)) {
        Fail("eglInitialize");
        // With the display forgotten, the destructor returns early and does not terminate a
        // display that never initialised.
        handles->display = EGL_NO_DISPLAY;
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       24,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL counts finding no matching config as success, hence the separate test of count.
    if (!eglChooseConfig(handles->display, configAttributes, &config, 1, &count) || count == 0) {
        Fail("eglChooseConfig");
        return nullptr;
    }
    // eglCreateContext builds a context for the API bound to this thread, so the binding must come
    // before it.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        Fail("eglBindAPI");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    handles->context =
        eglCreateContext(handles->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (handles->context == EGL_NO_CONTEXT) {
        Fail("eglCreateContext");
        return nullptr;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    handles->surface = eglCreatePbufferSurface(handles->display, config, surfaceAttributes);
    if (handles->surface == EGL_NO_SURFACE) {
        Fail("eglCreatePbufferSurface");
        return nullptr;
    }
    if (!eglMakeCurrent(handles->display, handles->surface, handles->surface, handles->context)) {
        Fail("eglMakeCurrent");
        return nullptr;
    }
    // The constructor is private, out of reach of make_unique, so the object is made with new
    // inside this member.
    return std::unique_ptr<OffscreenGlContext>(
        new OffscreenGlContext(std::move(handles), width, height));
}

OffscreenGlContext::OffscreenGlContext(std::unique_ptr<Handles> handles, int width, int height)
    : handles_(std::move(handles)), width_(width), height_(height) {}

// Defaulted here because unique_ptr needs the full definition of Handles to delete it, and the
// header only declares it.
OffscreenGlContext::~OffscreenGlContext() = default;

void OffscreenGlContext::MakeCurrent() {
    eglMakeCurrent(handles_->display, handles_->surface, handles_->surface, handles_->context);
}

}  // namespace engine
