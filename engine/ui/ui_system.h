#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/render_frame.h"
#include "engine/scene/handle.h"
#include "engine/scene/world_system.h"
#include "engine/ui/detail/gui_context.h"

namespace engine {

class Button;
class Graphic;
class World;

// Runs the screen-space UI of a world. At the input stage it fits canvases
// to the screen and sends the primary pointer to the topmost raycast target
// under it: a press and release on the same button clicks it. At the end of
// the frame it draws the canvases over the scene, lowest sorting order
// first and, within a canvas, in hierarchy order, then the GUI drawing of
// the frame's GUI callbacks. In a headless world it lays the canvases out
// only for the pointer's presses and releases, and adds no overlay.
class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world);

    void RunStage(FrameStage stage) override;

    // Graphics in draw order (later ones on top), each with the alpha of the
    // UI elements above it.
    struct DrawItem {
        Graphic* graphic;
        float alpha;
    };
    std::vector<DrawItem> CollectGraphics() const;
    // The topmost graphic that takes a touch at `screenPoint`, or nullptr.
    Graphic* RaycastTopmost(Vector2 screenPoint) const;

    // Fits root canvases to the screen and writes every rectangle's layout
    // into its transform, parents first.
    void UpdateLayout() const;

    // The world's immediate-mode GUI state; GUI reaches it in the current world.
    GuiContext& gui() { return gui_; }

private:
    void DispatchPointer();
    void AddOverlay(RenderFrame& frame);

    // The world's frames are not drawn (RenderSystem::Output::Headless).
    bool headless_;
    Handle<Button> pressed_;
    GuiContext gui_;
};

}  // namespace engine
