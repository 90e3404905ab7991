#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/render_frame.h"
#include "engine/render/texture.h"

namespace engine {

// Immediate-mode drawing for GUI callbacks, in the current world's GUI
// context. Coordinates are pixels with the origin at the top left, y growing
// downwards; every draw goes through the current GUI matrix and is tinted by
// the GUI colour. The frame loop begins a GUI frame before the callbacks and
// hands what they drew to the renderer.
class GUI {
public:
    static const Matrix4x4& matrix();
    static void SetMatrix(const Matrix4x4& matrix);
    static Color color();
    static void SetColor(Color color);
    static Color contentColor();
    static void SetContentColor(Color color);
    static Color backgroundColor();
    static void SetBackgroundColor(Color color);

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
};

}  // namespace engine
