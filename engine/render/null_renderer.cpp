/*
 * Counts the frames rendered and copies the newest one.
 */
#include "engine/render/null_renderer.h"

namespace engine {

void NullRenderer::Render(const RenderFrame& frame) {
    ++frameCount_;
    lastFrame_ = frame;
}

}  // namespace engine
