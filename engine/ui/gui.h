#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/render_frame.h"
#include "engine/render/texture.h"

namespace engine {

// Immediate-mode drawing for GUI callbacks. Coordinates are pixels with the
// origin at the top left, y growing downwards; every draw goes through the
// current GUI matrix and is tinted by the GUI colour. The frame loop begins
// a GUI frame before the callbacks and hands what they drew to the renderer.
class GUI {
public:
    static const Matrix4x4& matrix() { return matrix_; }
    static void SetMatrix(const Matrix4x4& matrix) { matrix_ = matrix; }
    static Color color() { return color_; }
    static void SetColor(Color color) { color_ = color; }
    static Color contentColor() { return contentColor_; }
    static void SetContentColor(Color color) { contentColor_ = color; }
    static Color backgroundColor() { return backgroundColor_; }
    static void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // Stretches the whole texture over `position`. A null texture logs an
    // error and draws nothing.
    static void DrawTexture(Rect position, const std::shared_ptr<const Texture>& texture);

    // Resets matrix and colours and forgets last frame's drawing. The screen
    // height flips GUI coordinates into the renderer's bottom-left pixels.
    static void BeginFrame(int screenHeight);
    // What was drawn since BeginFrame, in draw order; leaves the list empty.
    static std::vector<GeometryBatch> TakeBatches();

    // Turns a GUI point into a screen point of the frame (bottom-left origin).
    static Vector2 GUIToScreenPoint(Vector2 guiPoint);

private:
    static inline Matrix4x4 matrix_ = Matrix4x4::Identity();
    static inline Color color_ = Color::White();
    static inline Color contentColor_ = Color::White();
    static inline Color backgroundColor_ = Color::White();
    static inline int screenHeight_ = 1280;
    static inline std::vector<GeometryBatch> batches_;
};

}  // namespace engine
