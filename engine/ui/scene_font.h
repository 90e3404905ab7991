#pragma once

#include <map>
#include <memory>
#include <string>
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
    // The font baked from a font file's bytes, or null when they are not
    // one. Baking takes milliseconds and a megabyte of atlas, and a world
    // loads the same file with every scene: each file is baked once a world.
    std::shared_ptr<Font> Baked(const std::string& bytes);

private:
    std::shared_ptr<Font> font_;
    std::map<std::string, std::shared_ptr<Font>> baked_;
};

}  // namespace engine
