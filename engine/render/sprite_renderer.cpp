/*
 * Turns a texture region into one MeshDraw per Collect. SetSprite stores the texture, the region
 * and the pivot converted to texture pixels. Drawable() guards both size() and Collect, so an
 * incomplete sprite reports zero size and adds no draw. Collect then makes a matrix that stretches
 * the shared quad and a texture window that picks out the region.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/platform/log.h"
#include "engine/render/mesh.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// These defaults repeat the member initialisers in the class, so change both together.
const auto kSpriteRendererFields = [](auto& type) {
    type.Field("color", &SpriteRenderer::color, Color::White())
        .Field("flipX", &SpriteRenderer::flipX, false)
        .Field("flipY", &SpriteRenderer::flipY, false)
        .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit, 100.0f);
};

// Every sprite draws the same unit quad, uploaded once; its size, pivot and
// flips go into the draw's matrix and its region into the texture scale and
// offset. Both windings are present so the quad shows from either side and
// a flip, which reverses the winding, never culls it.
std::shared_ptr<const Mesh> UnitQuad() {
    static const std::shared_ptr<const Mesh> quad = [] {
        auto mesh = std::make_shared<Mesh>("SpriteQuad");
        mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
        return mesh;
    }();
    return quad;
}

}  // namespace

void SpriteRenderer::Register() {
    RegisterComponent<SpriteRenderer>("SpriteRenderer", kSpriteRendererFields);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Texture> texture, Rect rect,
                               Vector2 normalizedPivot) {
    texture_ = std::move(texture);
    // Tests the member because the parameter has been moved from and is null by now.
    rect_ = texture_ ? rect : Rect();
    // A 64 x 32 rect with pivot (0.5, 0.5) stores (32, 16).
    pivot_ = Vector2::Scale(normalizedPivot, rect_.size());
}

void SpriteRenderer::SetSprite(std::shared_ptr<Texture> texture) {
    // Measured before the move below empties texture.
    const Rect whole = texture ? Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                      static_cast<float>(texture->height()))
                               : Rect();
    SetSprite(std::move(texture), whole);
}

Vector2 SpriteRenderer::size() const {
    return Drawable() ? rect_.size() / pixelsPerUnit : Vector2::Zero();
}

void SpriteRenderer::Awake() {
    RendererComponent::Awake();
    // This only reports; Drawable() does the refusing at each draw, so a positive value set later
    // makes the sprite appear.
    if (pixelsPerUnit <= 0.0f) {
        Log::Error("SpriteRenderer on \"" + name() +
                   "\": pixelsPerUnit must be positive; nothing is drawn");
    }
}

bool SpriteRenderer::Drawable() const {
    return texture_ && texture_->width() > 0 && texture_->height() > 0 && rect_.width > 0.0f &&
           rect_.height > 0.0f && pixelsPerUnit > 0.0f;
}

void SpriteRenderer::Collect(RenderFrame& frame) const {
    if (!Drawable()) {
        return;
    }
    const Vector2 extent = size();
    const Vector2 pivotOffset = pivot_ / pixelsPerUnit;
    const Vector2 textureSize(static_cast<float>(texture_->width()),
                              static_cast<float>(texture_->height()));
    MeshDraw draw;
    draw.mesh = UnitQuad();
    // Read from right to left: the unit quad is sized, shifted so the pivot lies on the origin,
    // mirrored there, then placed by the transform. For a 200 pixel wide rect at 100 pixels per
    // unit with a centred pivot, x runs 0 to 1, then 0 to 2, then -1 to 1. Mirroring before the
    // shift would flip about the quad's corner instead of the pivot.
    draw.localToWorld = transform()->localToWorldMatrix() *
                        Matrix4x4::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f}) *
                        Matrix4x4::Translate({-pivotOffset.x, -pivotOffset.y, 0.0f}) *
                        Matrix4x4::Scale({extent.x, extent.y, 1.0f});
    draw.color = color * sharedMaterial()->color();
    draw.texture = texture_;
    // A region 32 wide at x = 64 in a 256 wide texture gives offset 0.25 and scale 0.125, so the
    // quad's u covers 0.25 to 0.375.
    draw.uvOffset = {rect_.x / textureSize.x, rect_.y / textureSize.y};
    draw.uvScale = {rect_.width / textureSize.x, rect_.height / textureSize.y};
    draw.lit = false;
    draw.transparent = true;
    frame.meshes.push_back(std::move(draw));
}

}  // namespace engine
