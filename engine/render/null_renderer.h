#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws nothing; keeps the last frame so headless tests can see what the
// game asked to be drawn.
class NullRenderer : public Renderer {
public:
    void Render(const RenderFrame& frame) override;
    std::optional<Texture> ReadPixels() override { return std::nullopt; }

    int frameCount() const { return frameCount_; }
    const RenderFrame& lastFrame() const { return lastFrame_; }

private:
    int frameCount_ = 0;
    RenderFrame lastFrame_;
};

}  // namespace engine
