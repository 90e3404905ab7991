/*
 * Builds a frame at the Render stage and sends it at EndOfFrame, with frame_ carrying it from one
 * to the other. Render resets frame_ and fills it from the main camera and the renderers;
 * EndOfFrame appends the overlay layers to that same object and passes it on. Screen-space batches
 * wait in screenSpace_ in between, since they must follow the layers of the overlay sources.
 */
#include "engine/render/render_system.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/world.h"

namespace engine {

RenderSystem::RenderSystem(World& world, Output output) : world_(world), output_(output) {
    world.SubscribeStage(FrameStage::Render, *this);
    // SendFrame has no headless check of its own; leaving out this subscription is what keeps the
    // renderer from being called.
    if (!headless()) {
        world.SubscribeStage(FrameStage::EndOfFrame, *this);
    }
}

void RenderSystem::RunStage(FrameStage stage) {
    switch (stage) {
        case FrameStage::Render:
            // Comes before BuildFrame so that renderers are collected after this frame's animation
            // step, not a step behind.
            AdvanceAnimators();
            if (!headless()) {
                BuildFrame();
            }
            break;
        case FrameStage::EndOfFrame:
            SendFrame();
            break;
        default:
            break;
    }
}

void RenderSystem::AdvanceAnimators() {
    const float deltaTime = world_.deltaTime();
    for (Animator* animator : Object::FindObjectsOfType<Animator>()) {
        if (animator->enabled()) {
            animator->Advance(deltaTime);
        }
    }
}

// Expects one BuildFrame before each call: only that resets frame_, so a second send in a row
// would add the sources' layers twice.
void RenderSystem::SendFrame() {
    for (const OverlaySource& source : overlaySources_) {
        source(frame_);
    }
    for (GeometryBatch& batch : screenSpace_) {
        frame_.overlay.push_back(std::move(batch));
    }
    screenSpace_.clear();
    renderer().Render(frame_);
}

// A lens that cannot project draws none of the scene, so no renderer makes
// its projection (which would log each frame); it is reported here once.
bool RenderSystem::DegenerateLens(const Camera& camera) {
    if (!frame_.camera.IsDegenerate()) {
        // Forgetting the camera once a lens is sound lets a later failure of the same camera be
        // logged again.
        degenerateCamera_ = 0;
        return false;
    }
    if (degenerateCamera_ == camera.GetInstanceID()) {
        return true;
    }
    degenerateCamera_ = camera.GetInstanceID();
    const CameraView& lens = frame_.camera;
    Log::Error("Camera \"" + camera.name() + "\": cannot project (field of view " +
               std::to_string(lens.fieldOfView) + ", orthographic size " +
               std::to_string(lens.orthographicSize) + ", aspect " + std::to_string(lens.aspect()) +
               ", near " + std::to_string(lens.nearClipPlane) + ", far " +
               std::to_string(lens.farClipPlane) + "); the scene is not drawn");
    return true;
}

void RenderSystem::BuildFrame() {
    const float deltaTime = world_.deltaTime();
    const std::vector<RendererComponent*> renderers =
        Object::FindObjectsOfType<RendererComponent>();
    // Disabled renderers advance too; enabled() is checked only when collecting.
    for (RendererComponent* r : renderers) {
        r->Advance(deltaTime);
    }
    frame_ = RenderFrame{};
    screenSpace_.clear();
    // Gathered outside the camera branch, so screen-space effects still show in a world without a
    // main camera.
    for (const RendererComponent* r : renderers) {
        if (r->enabled()) {
            r->CollectScreenSpace(screenSpace_);
        }
    }
    const Camera* camera = Camera::main();
    if (camera != nullptr) {
        frame_.camera = camera->view();
        // DegenerateLens reads the lens from frame_.camera, so the view has to be stored first.
        frame_.drawsScene = !DegenerateLens(*camera);
        frame_.background = camera->backgroundColor;
        for (const RendererComponent* r : renderers) {
            if (r->enabled()) {
                r->Collect(frame_);
            }
        }
    } else {
        // With no camera to give a size, the screen's is used, so the overlay still has a surface
        // to be laid out on.
        frame_.camera.pixelWidth = screenWidth_;
        frame_.camera.pixelHeight = screenHeight_;
        frame_.background = Color::Black();
        frame_.drawsScene = false;
    }
}

}  // namespace engine
