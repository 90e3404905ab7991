#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

// Straight lines of any width and colour in immediate-mode GUI drawing, for
// GUI callbacks: a one-pixel texture stretched and turned by the GUI matrix.
// Points are GUI pixels (top-left origin, y down); a rectangle's line is its
// diagonal from (x, y) to (x + width, y + height). Forms without a colour
// use the GUI content colour of the moment, forms without a width use 1.
class Drawing {
public:
    // The current world's line texture: made on its first draw and shared
    // by every line after it, null before. A new texture is white, so a line
    // shows exactly its colour.
    static std::shared_ptr<engine::Texture> lineTex();

    static void DrawLine(engine::Rect rect);
    static void DrawLine(engine::Rect rect, engine::Color color);
    static void DrawLine(engine::Rect rect, float width);
    static void DrawLine(engine::Rect rect, engine::Color color, float width);
    static void DrawLine(engine::Vector2 pointA, engine::Vector2 pointB);
    static void DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, engine::Color color);
    static void DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, float width);
    // Leaves the GUI matrix and colour as it found them.
    static void DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, engine::Color color,
                         float width);
};
