#pragma once

#include <memory>

#include "core/process/i_color_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/handle.h"

namespace Norvale::Core::Runtime::Process {

// Lets a fade drive a sprite renderer's tint through a handle, so a
// destroyed renderer reads as gone instead of dangling.
class SpriteColorTarget : public IColorTarget {
public:
    // Stands for `renderer`; alive while the renderer is.
    explicit SpriteColorTarget(engine::Handle<engine::SpriteRenderer> renderer)
        : renderer_(std::move(renderer)) {}

    // A shared target for `renderer`, as the fades take it.
    static std::shared_ptr<IColorTarget> Of(engine::SpriteRenderer* renderer) {
        return std::make_shared<SpriteColorTarget>(renderer);
    }

    bool IsAlive() const override { return static_cast<bool>(renderer_); }
    engine::Color GetColor() const override { return renderer_->color; }
    void SetColor(engine::Color color) override { renderer_->color = color; }

private:
    engine::Handle<engine::SpriteRenderer> renderer_;
};

}  // namespace Norvale::Core::Runtime::Process
