/*
 * Stores a polyline with a width and colour at either end and, when a frame is collected, turns it
 * into one world batch. Collect runs the positions through RibbonBuilder, which needs the camera's
 * position, so the frame's camera must be set beforehand and the strip is rebuilt on each call.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/render/detail/ribbon_builder.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

const auto kLineRendererFields = [](auto& type) {
    type.Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth, 0.1f)
        .Field("endWidth", &LineRenderer::endWidth, 0.1f)
        .Field("startColor", &LineRenderer::startColor, Color::White())
        .Field("endColor", &LineRenderer::endColor, Color::White())
        .Field("useWorldSpace", &LineRenderer::useWorldSpace, true);
};

}  // namespace

void LineRenderer::Register() {
    RegisterComponent<LineRenderer>("LineRenderer", kLineRendererFields);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count is treated as 0; cast directly to size_t it would become an enormous size.
    positions.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) +
                   " is out of bounds (" + std::to_string(positionCount()) + " positions)");
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

// An index out of range quietly gives the zero vector, whereas SetPosition logs an error and
// changes nothing.
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3::Zero();
    }
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) {
    positions = points;
}

void LineRenderer::SetWidth(float width) {
    startWidth = width;
    endWidth = width;
}

void LineRenderer::SetColor(Color color) {
    startColor = color;
    endColor = color;
}

void LineRenderer::Collect(RenderFrame& frame) const {
    // A strip needs two points, and the division by size - 1 below relies on this check.
    if (positions.size() < 2) {
        return;
    }
    const RibbonBuilder::Gradient gradient{startWidth, endWidth, startColor, endColor,
                                           sharedMaterial()->color()};
    std::vector<RibbonBuilder::Point> points;
    points.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 world =
            useWorldSpace ? positions[i] : transform()->TransformPoint(positions[i]);
        // The fraction follows the index and not the distance: five points get 0, 0.25, 0.5, 0.75
        // and 1 however they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(positions.size() - 1);
        RibbonBuilder::AddPoint(points, world, t, gradient);
    }
    GeometryBatch batch;
    ApplyMaterial(batch);
    RibbonBuilder::AddStrip(points, frame.camera.position, batch);
    frame.world.push_back(std::move(batch));
}

}  // namespace engine
