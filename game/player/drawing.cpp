/*
 * Draws a line by stretching and turning a unit square with the GUI matrix. The shorter overloads
 * fill in colour, width or end points and lead to the last one, which does the drawing with the
 * texture of the current world.
 */
#include "game/player/drawing.h"

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"
#include "engine/ui/gui_utility.h"
#include "game/player/line_texture.h"

std::shared_ptr<engine::Texture> Drawing::lineTex() {
    // Uses texture() rather than Get(), so asking for the texture does not create it.
    return engine::World::Current().State<LineTexture>().texture();
}

void Drawing::DrawLine(engine::Rect rect) {
    DrawLine(rect, engine::GUI::contentColor(), 1.0f);
}

void Drawing::DrawLine(engine::Rect rect, engine::Color color) {
    DrawLine(rect, color, 1.0f);
}

void Drawing::DrawLine(engine::Rect rect, float width) {
    DrawLine(rect, engine::GUI::contentColor(), width);
}

void Drawing::DrawLine(engine::Rect rect, engine::Color color, float width) {
    // The size is added to the corner: a rectangle (10, 20, 30, 40) gives a line from (10, 20) to
    // (40, 60).
    DrawLine(engine::Vector2(rect.x, rect.y),
             engine::Vector2(rect.x + rect.width, rect.y + rect.height), color, width);
}

void Drawing::DrawLine(engine::Vector2 pointA, engine::Vector2 pointB) {
    DrawLine(pointA, pointB, engine::GUI::contentColor(), 1.0f);
}

void Drawing::DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, engine::Color color) {
    DrawLine(pointA, pointB, color, 1.0f);
}

void Drawing::DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, float width) {
    DrawLine(pointA, pointB, engine::GUI::contentColor(), width);
}

void Drawing::DrawLine(engine::Vector2 pointA, engine::Vector2 pointB, engine::Color color,
                       float width) {
    const engine::Matrix4x4 savedMatrix = engine::GUI::matrix();
    const engine::Color savedColor = engine::GUI::color();
    engine::GUI::SetColor(color);

    // Angle is unsigned, from 0 to 180 degrees, so the direction of the turn has to come from the
    // y values. From (0, 10) to (0, 0) it gives 90, which becomes -90 below.
    const engine::Vector2 d = pointB - pointA;
    float angle = engine::Vector3::Angle(engine::Vector3(d.x, d.y, 0.0f), engine::Vector3::Right());
    // GUI y grows downwards, so a segment that rises on screen turns
    // anticlockwise.
    if (pointA.y > pointB.y) {
        angle = -angle;
    }
    // The pivot half a pixel below A centres a band of width 1 on the pixel
    // row that starts at A.
    engine::GUIUtility::ScaleAroundPivot(engine::Vector2(d.Magnitude(), width),
                                         engine::Vector2(pointA.x, pointA.y + 0.5f));
    engine::GUIUtility::RotateAroundPivot(angle, pointA);
    // The square is one unit in size and the matrix does the rest: with A.y = 20 and width 3, its
    // rows 20 to 21 scale about 20.5 to 19 to 22 before the turn.
    engine::GUI::DrawTexture(engine::Rect(pointA.x, pointA.y, 1.0f, 1.0f),
                             engine::World::Current().State<LineTexture>().Get());

    engine::GUI::SetMatrix(savedMatrix);
    engine::GUI::SetColor(savedColor);
}
