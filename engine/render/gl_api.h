#pragma once

// The GL entry points the renderer calls. The desktop loads them through
// epoxy, which speaks desktop GL and GL ES alike; a browser has WebGL 2 only,
// which is GL ES 3.0 with the functions linked in directly.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

// Whether the current context speaks desktop GL rather than GL ES.
inline bool GlIsDesktop() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace engine
