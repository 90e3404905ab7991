/*
 * Collects immediate-mode drawing into batches of quads for one frame. BeginFrame resets the
 * state, DrawTexture appends quads and TakeBatches hands them over. Matrix and colour are applied
 * as each quad is added, so changing them later leaves earlier quads alone.
 */
#include "engine/ui/detail/gui_context.h"

#include "engine/platform/log.h"

namespace engine {

void GuiContext::BeginFrame(int screenHeight) {
    matrix_ = Matrix4x4::Identity();
    color_ = Color::White();
    contentColor_ = Color::White();
    backgroundColor_ = Color::White();
    screenHeight_ = screenHeight;
    batches_.clear();
}

std::vector<GeometryBatch> GuiContext::TakeBatches() {
    std::vector<GeometryBatch> taken;
    // Swapping leaves the member empty, so a second take gives nothing.
    taken.swap(batches_);
    return taken;
}

Vector2 GuiContext::GUIToScreenPoint(Vector2 guiPoint) const {
    const Vector3 p = matrix_.MultiplyPoint3x4(Vector3(guiPoint));
    // With a height of 1280 and the identity matrix, GUI y 100 becomes 1180.
    return {p.x, static_cast<float>(screenHeight_) - p.y};
}

void GuiContext::DrawTexture(Rect position, const std::shared_ptr<const Texture>& texture) {
    if (!texture) {
        Log::Error("GUI.DrawTexture: texture is null");
        return;
    }
    // Only the last batch can be extended, which keeps draw order: textures A, B, A make three
    // batches, not two.
    if (batches_.empty() || batches_.back().texture != texture) {
        GeometryBatch batch;
        batch.texture = texture;
        batches_.push_back(std::move(batch));
    }
    const Color32 tint(color_);
    const auto corner = [&](float x, float y, float u, float v) {
        const Vector2 screen = GUIToScreenPoint({x, y});
        return RenderVertex{Vector3(screen), {u, v}, tint};
    };
    // GUI y runs down the screen while texture v runs up it, so the top edge
    // of the rectangle takes the top row of the texture.
    batches_.back().AddQuad(corner(position.xMin(), position.yMin(), 0.0f, 1.0f),
                            corner(position.xMax(), position.yMin(), 1.0f, 1.0f),
                            corner(position.xMax(), position.yMax(), 1.0f, 0.0f),
                            corner(position.xMin(), position.yMax(), 0.0f, 0.0f));
}

}  // namespace engine
