/*
 * Forwards each static GUI call to the GuiContext held by the current world's UI system. The class
 * keeps no state itself, so matrix, colours and batches belong to the world that is current at the
 * moment of the call.
 */
#include "engine/ui/gui.h"

#include "engine/scene/world.h"
#include "engine/ui/detail/gui_context.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The UI system hands GUI drawing to the renderer, so the GUI of a world
// without canvases brings it in.
GuiContext& Context() {
    // Looked up on each call; a cached reference would still point at the old world after a
    // switch.
    return World::Current().System<UiSystem>().gui();
}

}  // namespace

// The reference shows later SetMatrix calls too, so code that means to restore the matrix must
// copy it first.
const Matrix4x4& GUI::matrix() {
    return Context().matrix();
}

void GUI::SetMatrix(const Matrix4x4& matrix) {
    Context().SetMatrix(matrix);
}

Color GUI::color() {
    return Context().color();
}

void GUI::SetColor(Color color) {
    Context().SetColor(color);
}

Color GUI::contentColor() {
    return Context().contentColor();
}

void GUI::SetContentColor(Color color) {
    Context().SetContentColor(color);
}

Color GUI::backgroundColor() {
    return Context().backgroundColor();
}

void GUI::SetBackgroundColor(Color color) {
    Context().SetBackgroundColor(color);
}

void GUI::DrawTexture(Rect position, const std::shared_ptr<const Texture>& texture) {
    Context().DrawTexture(position, texture);
}

void GUI::BeginFrame(int screenHeight) {
    Context().BeginFrame(screenHeight);
}

std::vector<GeometryBatch> GUI::TakeBatches() {
    return Context().TakeBatches();
}

Vector2 GUI::GUIToScreenPoint(Vector2 guiPoint) {
    return Context().GUIToScreenPoint(guiPoint);
}

}  // namespace engine
