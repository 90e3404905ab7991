#pragma once

#include <memory>
#include <string>

#include "engine/math/vector2.h"
#include "engine/ui/sprite.h"

// One picture of the tutorial hand as scene files name it: a PNG under
// assets/ and the fingertip inside it, which becomes the picture's pivot so
// the fingertip lands exactly on the touch.
struct HandSprite {
    std::string spritePath;
    // In picture pixels from its bottom-left corner.
    engine::Vector2 pivot;

    static void Register();

    // A picture made in code rather than read from a file.
    static HandSprite Of(std::shared_ptr<engine::Sprite> sprite);

    // The whole picture with its fingertip pivot, read on first use; null,
    // with the reader's error in the log, when the file cannot be read.
    const std::shared_ptr<engine::Sprite>& sprite() const;

private:
    mutable std::shared_ptr<engine::Sprite> sprite_;
    mutable std::string loadedPath_;
};
