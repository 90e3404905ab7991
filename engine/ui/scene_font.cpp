/*
 * Keeps baked fonts by the file's whole contents; bytes that fail to bake are not remembered and
 * are retried.
 */
#include "engine/ui/scene_font.h"

namespace engine {

std::shared_ptr<Font> SceneFont::Baked(const std::string& bytes) {
    const auto it = baked_.find(bytes);
    if (it != baked_.end()) {
        return it->second;
    }
    std::shared_ptr<Font> font = Font::Bake(bytes);
    if (font) {
        baked_.emplace(bytes, font);
    }
    return font;
}

}  // namespace engine
