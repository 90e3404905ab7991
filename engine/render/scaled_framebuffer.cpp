/*
 * Keeps one offscreen framebuffer with colour and depth storage and stretches its colour onto the
 * window. Resize makes it and leaves it bound for drawing, Present copies it out and leaves the
 * window bound, and Bind must follow before the next frame is drawn offscreen. A framebuffer_ of 0
 * means there is none, and GL reads that same 0 as the window.
 */
#include "engine/render/scaled_framebuffer.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/render/gl_api.h"

namespace engine {

ScaledFramebuffer::~ScaledFramebuffer() {
    Release();
}

void ScaledFramebuffer::Release() {
    if (framebuffer_ != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
    }
    // Zeroed names make a repeated Release do nothing and turn Bind into binding the window.
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool ScaledFramebuffer::Resize(int width, int height) {
    // A failed size is not remembered, so asking for it again tries the driver again.
    if (framebuffer_ != 0 && width == width_ && height == height_) {
        return true;
    }
    Release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("GL: no " + std::to_string(width) + "x" + std::to_string(height) +
                   " framebuffer to draw scaled frames into; drawing at the window's size");
        // framebuffer_ is still set here, so Release also binds the window back and frees the
        // partly built buffers.
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void ScaledFramebuffer::Present(int windowWidth, int windowHeight) const {
    if (framebuffer_ == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied; GL rejects a depth blit with linear filtering.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ScaledFramebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace engine
