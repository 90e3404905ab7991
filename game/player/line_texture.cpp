/*
 * Creates the texture on the first request and returns the same one afterwards.
 */
#include "game/player/line_texture.h"

const std::shared_ptr<engine::Texture>& LineTexture::Get() {
    if (!texture_) {
        texture_ = std::make_shared<engine::Texture>(1, 1);
    }
    return texture_;
}
