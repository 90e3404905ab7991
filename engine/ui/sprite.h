#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace engine {

// A region of a texture used as a UI picture, with a pivot point inside it.
// `rect` and `pivot` are in texture pixels; the pivot is measured from the
// rect's bottom-left corner.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 normalizedPivot = {0.5f, 0.5f});
    // The whole texture with a centred pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    // The rect as fractions of the texture, for texture coordinates.
    Rect uvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
};

}  // namespace engine
