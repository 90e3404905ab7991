/*
 * Draws a sprite, loaded on demand from a path or set by code, as one tinted quad. sprite() does
 * the loading, and both mainTexture and OnPopulateMesh go through it, so texture and uv are taken
 * from the same place.
 */
#include "engine/ui/image.h"

#include "engine/scene/component_registration.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/texture_loader.h"

namespace engine {
namespace {

const auto kImageFields = [](auto& type) {
    type.template Base<Graphic>()
        .Field("spritePath", &Image::spritePath, std::string())
        .AssetPath()
        .Field("preserveAspect", &Image::preserveAspect, false);
};

}  // namespace

void Image::Register() {
    RegisterComponent<Image>("Image", kImageFields);
}

const std::shared_ptr<Sprite>& Image::sprite() const {
    if (!spritePath.empty() && spritePath != loadedPath_) {
        // Recorded before loading, so a file that fails is not tried again on each call; the
        // previous sprite then stays.
        loadedPath_ = spritePath;
        if (std::shared_ptr<Texture> texture = TextureLoader::Load(spritePath)) {
            sprite_ = Sprite::Create(std::move(texture));
        }
    }
    return sprite_;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    // Marks the current path as handled, or sprite() could load it over the sprite just set. A
    // different path written later still replaces the sprite once it loads.
    loadedPath_ = spritePath;
    SetVerticesDirty();
}

std::shared_ptr<const Texture> Image::mainTexture() const {
    const std::shared_ptr<Sprite>& s = sprite();
    return s ? std::shared_ptr<const Texture>(s->texture()) : Texture::White();
}

void Image::OnPopulateMesh(VertexHelper& vertices) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) {
        return;
    }
    Rect r = rt->rect();
    const std::shared_ptr<Sprite>& s = sprite();
    const Rect uv = s ? s->uvRect() : Rect(0, 0, 1, 1);
    if (preserveAspect && s && s->rect().height > 0.0f && r.height > 0.0f) {
        const float spriteAspect = s->rect().width / s->rect().height;
        const float rectAspect = r.width / r.height;
        // The wider shape decides which side shrinks. A 200x100 sprite in a 100x100 rectangle
        // becomes 100x50, and a pivot y of 0.5 moves it up by 25.
        if (spriteAspect > rectAspect) {
            const float height = r.width / spriteAspect;
            r = Rect(r.x, r.y + (r.height - height) * rt->pivot.y, r.width, height);
        } else {
            const float width = r.height * spriteAspect;
            r = Rect(r.x + (r.width - width) * rt->pivot.x, r.y, width, r.height);
        }
    }
    const Color32 c(color);
    vertices.AddQuad({{{r.xMin(), r.yMin(), 0}, {uv.xMin(), uv.yMin()}, c},
                      {{r.xMin(), r.yMax(), 0}, {uv.xMin(), uv.yMax()}, c},
                      {{r.xMax(), r.yMax(), 0}, {uv.xMax(), uv.yMax()}, c},
                      {{r.xMax(), r.yMin(), 0}, {uv.xMax(), uv.yMin()}, c}});
}

}  // namespace engine
