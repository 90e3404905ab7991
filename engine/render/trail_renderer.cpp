/*
 * Records a path behind the object and draws it as a ribbon. Advance moves path_ on in time and
 * feeds it the object's position; Collect leaves the path unchanged, turns its points into a strip
 * shaded by age and adds one batch to the frame's world geometry.
 */
#include "engine/render/trail_renderer.h"

#include <vector>

#include "engine/render/detail/ribbon_builder.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

const auto kTrailRendererFields = [](auto& type) {
    type.Field("time", &TrailRenderer::time, 5.0f)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance, 0.1f)
        .Field("startWidth", &TrailRenderer::startWidth, 0.2f)
        .Field("endWidth", &TrailRenderer::endWidth, 0.0f)
        .Field("startColor", &TrailRenderer::startColor, Color::White())
        .Field("endColor", &TrailRenderer::endColor, Color(1.0f, 1.0f, 1.0f, 0.0f))
        .Field("emitting", &TrailRenderer::emitting, true);
};

}  // namespace

void TrailRenderer::Register() {
    RegisterComponent<TrailRenderer>("TrailRenderer", kTrailRendererFields);
}

// Index 0 is the oldest point. An index out of range gives zero, which looks the same as a point
// at the origin.
Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= path_.positionCount()) {
        return Vector3::Zero();
    }
    return path_.points()[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Advance(float deltaTime) {
    // The settings are public fields that may change between frames, so they are passed on before
    // the path advances.
    path_.SetLifetime(time);
    path_.SetMinVertexDistance(minVertexDistance);
    path_.Advance(deltaTime);
    // The path has already advanced by here, so a trail that stops emitting or is disabled keeps
    // ageing its old points and just gains no new ones.
    if (emitting && enabled()) {
        path_.Follow(transform()->position());
    }
}

void TrailRenderer::Collect(RenderFrame& frame) const {
    // One point spans no length, so a strip needs at least two.
    if (path_.positionCount() < 2) {
        return;
    }
    const RibbonBuilder::Gradient gradient{startWidth, endWidth, startColor, endColor,
                                           sharedMaterial()->color()};
    std::vector<RibbonBuilder::Point> points;
    // Newest point first, so the strip starts wide at the head.
    for (auto it = path_.points().rbegin(); it != path_.points().rend(); ++it) {
        RibbonBuilder::AddPoint(points, it->position, path_.AgeFraction(*it), gradient);
    }
    GeometryBatch batch;
    ApplyMaterial(batch);
    RibbonBuilder::AddStrip(points, frame.camera.position, batch);
    frame.world.push_back(std::move(batch));
}

}  // namespace engine
