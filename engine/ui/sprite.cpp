/*
 * Builds sprites from a texture and a pixel rectangle, and converts that rectangle to texture
 * fractions on request.
 */
#include "engine/ui/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect,
                                       Vector2 normalizedPivot) {
    auto sprite = std::make_shared<Sprite>();
    // A null texture becomes the white one, so uvRect can dereference `texture_`.
    sprite->texture_ = texture ? std::move(texture) : Texture::White();
    sprite->rect_ = rect;
    // Fraction to pixels: (0.5, 0.5) of a 64 by 32 rect is stored as (32, 16).
    sprite->pivot_ = Vector2::Scale(normalizedPivot, rect.size());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // The size is read before the pointer is moved away below.
    const float width = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float height = texture ? static_cast<float>(texture->height()) : 1.0f;
    return Create(std::move(texture), Rect(0.0f, 0.0f, width, height));
}

Rect Sprite::uvRect() const {
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
