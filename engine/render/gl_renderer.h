#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace engine {

// Draws a frame with the subset of OpenGL that OpenGL ES 3.0 also has. Needs
// a current GL context (a window's or an offscreen one) for its whole life.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders did not build; Render then only clears.
    bool ok() const;

    void Render(const RenderFrame& frame) override;
    std::optional<Texture> ReadPixels() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
