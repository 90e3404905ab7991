#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/render_frame.h"
#include "engine/render/texture.h"

namespace engine {

// The immediate-mode GUI state of one world: the matrix and colours of the
// GUI callbacks running now and what they drew this frame. See GUI.
class GuiContext {
public:
    const Matrix4x4& matrix() const { return matrix_; }
    void SetMatrix(const Matrix4x4& matrix) { matrix_ = matrix; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color contentColor() const { return contentColor_; }
    void SetContentColor(Color color) { contentColor_ = color; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    void DrawTexture(Rect position, const std::shared_ptr<const Texture>& texture);
    void BeginFrame(int screenHeight);
    std::vector<GeometryBatch> TakeBatches();
    Vector2 GUIToScreenPoint(Vector2 guiPoint) const;

private:
    Matrix4x4 matrix_ = Matrix4x4::Identity();
    Color color_ = Color::White();
    Color contentColor_ = Color::White();
    Color backgroundColor_ = Color::White();
    int screenHeight_ = 1280;
    std::vector<GeometryBatch> batches_;
};

}  // namespace engine
