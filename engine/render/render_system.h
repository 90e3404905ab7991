#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/null_renderer.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/world_system.h"

namespace engine {

class Camera;
class World;

// Draws the world once per frame. At the render stage it moves animators,
// trails and particles on and gathers what the main camera sees; at the end
// of the frame, after the GUI callbacks, overlay sources (the UI canvases,
// then the GUI drawing) add their layers in the order they were added, the
// screen-space effects go on top of them, and the frame goes to the renderer. Without a renderer
// set by the app it uses a null renderer, so headless runs build the same frames.
//
// A world whose frames nobody sees (a solver's games, a test's) is Headless:
// it still moves its animators on, since they move colliders (the assassin's
// reach sits on its model), but gathers nothing, adds no overlay and calls
// no renderer, so a frame costs only what the game itself needs.
class RenderSystem : public WorldSystem {
public:
    using OverlaySource = std::function<void(RenderFrame&)>;
    enum class Output { Drawn, Headless };

    explicit RenderSystem(World& world, Output output = Output::Drawn);

    bool headless() const { return output_ == Output::Headless; }

    // Not owned; null returns to the built-in null renderer.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer& renderer() { return renderer_ != nullptr ? *renderer_ : nullRenderer_; }
    // The frame handed to the renderer most recently.
    const RenderFrame& lastFrame() const { return frame_; }
    void AddOverlaySource(OverlaySource source) { overlaySources_.push_back(std::move(source)); }

    // The pixel size frames are drawn at; Screen reads it in the current world.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Sizes below one pixel are raised to one so nothing divides by zero.
    void SetScreenSize(int width, int height) {
        screenWidth_ = width > 0 ? width : 1;
        screenHeight_ = height > 0 ? height : 1;
    }
    // Dots per inch of the display, 0 while the back end has not said.
    float screenDpi() const { return screenDpi_; }
    void SetScreenDpi(float dpi) { screenDpi_ = dpi > 0.0f ? dpi : 0.0f; }

    void RunStage(FrameStage stage) override;

private:
    void AdvanceAnimators();
    void BuildFrame();
    void SendFrame();
    bool DegenerateLens(const Camera& camera);

    World& world_;
    Output output_;
    Renderer* renderer_ = nullptr;
    NullRenderer nullRenderer_;
    RenderFrame frame_;
    std::vector<OverlaySource> overlaySources_;
    // A portrait phone until a back end says otherwise.
    int screenWidth_ = 720;
    int screenHeight_ = 1280;
    float screenDpi_ = 0.0f;
    std::vector<GeometryBatch> screenSpace_;
    // The camera last told it cannot project, so it is told once, not once
    // a frame; 0 while the main camera's lens is sound.
    int degenerateCamera_ = 0;
};

}  // namespace engine
