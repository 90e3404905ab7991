#pragma once

#include <memory>

#include "core/process/i_color_target.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"

namespace Norvale::Core::Runtime::Process {

// Lets a fade drive a UI graphic (an image, a text) through a handle, so a
// destroyed graphic reads as gone instead of dangling.
class GraphicColorTarget : public IColorTarget {
public:
    // Stands for `graphic`; alive while the graphic is.
    explicit GraphicColorTarget(engine::Handle<engine::Graphic> graphic)
        : graphic_(std::move(graphic)) {}

    // A shared target for `graphic`, as the fades take it.
    static std::shared_ptr<IColorTarget> Of(engine::Graphic* graphic) {
        return std::make_shared<GraphicColorTarget>(graphic);
    }

    bool IsAlive() const override { return static_cast<bool>(graphic_); }
    engine::Color GetColor() const override { return graphic_->color; }
    void SetColor(engine::Color color) override { graphic_->SetColor(color); }

private:
    engine::Handle<engine::Graphic> graphic_;
};

}  // namespace Norvale::Core::Runtime::Process
