#pragma once

#include <memory>
#include <string>

#include "engine/ui/maskable_graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

// A sprite stretched over its rectangle, tinted by its colour. Without a
// sprite it is a plain coloured rectangle. `spritePath` is the picture's file:
// scene files name it under their assets folder ("ui/hand.png") and the
// loader gives the image the file's place on disk, so it loads wherever the
// program was started from.
class Image : public MaskableGraphic {
public:
    static void Register();

    std::string spritePath;
    bool preserveAspect = false;

    const std::shared_ptr<Sprite>& sprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    std::shared_ptr<const Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    mutable std::shared_ptr<Sprite> sprite_;
    mutable std::string loadedPath_;
};

}  // namespace engine
