/*
 * Describes a hand picture to the scene files and builds its sprite when first asked for, keeping
 * the result with the path it came from.
 */
#include "game/tutorial/hand_sprite.h"

#include <utility>

#include "engine/scene/record_registration.h"
#include "engine/ui/texture_loader.h"

void HandSprite::Register() {
    engine::RegisterRecord<HandSprite>("HandSprite", [](auto& record) {
        record.Field("spritePath", &HandSprite::spritePath, std::string())
            .AssetPath()
            .Field("pivot", &HandSprite::pivot, engine::Vector2::Zero());
    });
}

HandSprite HandSprite::Of(std::shared_ptr<engine::Sprite> sprite) {
    HandSprite picture;
    picture.sprite_ = std::move(sprite);
    return picture;
}

const std::shared_ptr<engine::Sprite>& HandSprite::sprite() const {
    if (spritePath.empty() || spritePath == loadedPath_) {
        return sprite_;
    }
    // Noted before the read, so a file that fails is tried once and stays null until spritePath
    // changes.
    loadedPath_ = spritePath;
    sprite_ = nullptr;
    if (std::shared_ptr<engine::Texture> texture = engine::TextureLoader::Load(spritePath)) {
        const engine::Vector2 size(static_cast<float>(texture->width()),
                                   static_cast<float>(texture->height()));
        // Pixels become a fraction of the picture: 64 across 256 gives 0.25.
        sprite_ = engine::Sprite::Create(std::move(texture), engine::Rect(0, 0, size.x, size.y),
                                         {pivot.x / size.x, pivot.y / size.y});
    }
    return sprite_;
}
