#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Norvale::Core::Runtime::Tutorial {

// A full-screen dim for tutorials with a rectangular hole over one element:
// it draws its colour everywhere but the hole and takes every touch except
// those inside `_targetArea`, which reach the elements underneath. The mask's
// rectangle is meant to cover the screen with its pivot at its centre;
// `_targetArea` is a rectangle under the same canvas that Play lays over the
// target, and the hole follows it every frame.
class GuideMask : public engine::MaskableGraphic, public engine::ICanvasRaycastFilter {
public:
    // The mask that last ran Init; empty before, and once it is destroyed.
    static engine::Handle<GuideMask> Self;

    GuideMask() = default;
    // The hole belongs to the original; a copy starts without one.
    GuideMask(const GuideMask& other);

    // Registers the component for scene files.
    static void Register();

    // Makes this the mask Self names and finds the main camera for its
    // touches.
    void Init();
    // Shows the mask with its hole over `target`, or with no hole and the
    // pass-through area moved off to (1000, 1000) when `target` is empty.
    void Play(const engine::Handle<engine::RectTransform>& target);
    // Hides the mask by deactivating its object.
    void Close();

    // Takes a touch unless it falls inside the pass-through area.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) override;
    // Moves the hole to follow its target.
    void LateUpdate() override { RefreshView(); }

private:
    // Takes the hole from `_target`'s bounds and asks for a new mesh only
    // when a corner has really moved.
    void RefreshView();

    engine::Handle<engine::RectTransform> _target;
    engine::Vector2 _targetMin;
    engine::Vector2 _targetMax;
    engine::Handle<engine::RectTransform> _targetArea;
    engine::Handle<engine::Camera> camera;
};

}  // namespace Norvale::Core::Runtime::Tutorial
