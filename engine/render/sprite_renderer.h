#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/renderer_component.h"
#include "engine/render/texture.h"

namespace engine {

// Draws a region of a texture as a flat quad in its object's local XY plane,
// seen from both sides, unlit and alpha-blended. The quad is the region's
// size in texture pixels divided by `pixelsPerUnit`, placed so the pivot sits
// on the object's origin; flipping mirrors the picture about the pivot. The
// drawn colour is `color` times the material's colour. Without a texture
// nothing is drawn; scene files set the look, code sets the picture.
class SpriteRenderer : public RendererComponent {
public:
    static void Register();

    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100.0f;

    // `rect` is in texture pixels from the bottom left; the pivot is given as
    // fractions of the rect. A null texture clears the picture.
    void SetSprite(std::shared_ptr<Texture> texture, Rect rect,
                   Vector2 normalizedPivot = {0.5f, 0.5f});
    // The whole texture with a centred pivot.
    void SetSprite(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // In texture pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    // The quad's extent in scene units before the transform's scale; zero
    // when nothing is drawn.
    Vector2 size() const;

    void Collect(RenderFrame& frame) const override;

protected:
    void Awake() override;

private:
    bool Drawable() const;

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
};

}  // namespace engine
