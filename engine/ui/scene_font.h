#pragma once

#include <memory>
#include <utility>

#include "engine/scene/world_system.h"
#include "engine/ui/font.h"

namespace engine {

// The font a world's texts are drawn with: the one its scene file names
// ("font"), or none, and then texts draw nothing. A text takes it as it
// wakes, so a scene sets it before any of its texts exist.
class SceneFont : public WorldSystem {
public:
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

private:
    std::shared_ptr<Font> font_;
};

}  // namespace engine
