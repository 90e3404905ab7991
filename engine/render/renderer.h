#pragma once

#include <optional>

#include "engine/render/render_frame.h"
#include "engine/render/texture.h"

namespace engine {

// The one contract between the game and a drawing back end. The app picks
// the back end; engine code only ever sees this interface.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Render(const RenderFrame& frame) = 0;
    // The last rendered frame's pixels, rows from the bottom up; empty for a
    // back end that draws nothing.
    virtual std::optional<Texture> ReadPixels() = 0;
};

}  // namespace engine
