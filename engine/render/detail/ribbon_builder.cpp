/*
 * Builds triangles that face the viewer and appends them to a GeometryBatch that may already hold
 * others. A polyline is first gathered through AddPoint, which fixes the width, colour and u of a
 * point, and AddStrip then widens it into two vertices per point. AddBillboard needs no gathered
 * points and emits a single quad.
 */
#include "engine/render/detail/ribbon_builder.h"

#include "engine/math/mathf.h"

namespace engine {
namespace {

// A direction across the strip at `at`, perpendicular to both the strip and
// the line of sight; falls back to a horizontal side when they are parallel.
Vector3 Side(Vector3 along, Vector3 at, Vector3 viewer) {
    const Vector3 toViewer = viewer - at;
    Vector3 side = Vector3::Cross(along, toViewer);
    if (side.SqrMagnitude() < 1e-12f) {
        side = Vector3::Cross(along, Vector3::Up());
    }
    // The second cross product vanishes too when the strip runs vertically or has no length here,
    // so a fixed side is used.
    if (side.SqrMagnitude() < 1e-12f) {
        side = Vector3::Right();
    }
    return side.Normalized();
}

}  // namespace

void RibbonBuilder::AddPoint(std::vector<Point>& points, Vector3 position, float t,
                             const Gradient& gradient) {
    const float u = points.empty()
                        ? 0.0f
                        : points.back().u + Vector3::Distance(points.back().position, position);
    points.push_back({position, Mathf::Lerp(gradient.startWidth, gradient.endWidth, t),
                      Color::Lerp(gradient.startColor, gradient.endColor, t) * gradient.tint, u});
}

void RibbonBuilder::AddStrip(const std::vector<Point>& points, Vector3 viewer, GeometryBatch& out) {
    if (points.size() < 2) {
        return;
    }
    // Indices count from the start of the batch, so its size is read before this strip's vertices
    // go in.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An inner point takes its direction from both neighbours, which evens out the corner; an
        // end point uses itself and its one neighbour.
        const Vector3 previous = points[i == 0 ? 0 : i - 1].position;
        const Vector3 next = points[i + 1 < points.size() ? i + 1 : i].position;
        const Vector3 side = Side(next - previous, points[i].position, viewer);
        const Vector3 half = side * (points[i].width * 0.5f);
        const Color32 color(points[i].color);
        out.vertices.push_back({points[i].position - half, {points[i].u, 0.0f}, color});
        out.vertices.push_back({points[i].position + half, {points[i].u, 1.0f}, color});
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        const std::uint32_t a = base + 2 * i;
        // Point i owns vertices a and a + 1, the next point a + 2 and a + 3. With base 0, the
        // second segment gives 2, 3, 5 and 2, 5, 4.
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

void RibbonBuilder::AddBillboard(Vector3 centre, float size, Color color, Vector3 viewer,
                                 GeometryBatch& out) {
    Vector3 toViewer = (viewer - centre).Normalized();
    if (toViewer.SqrMagnitude() == 0.0f) {
        toViewer = Vector3::Back();
    }
    Vector3 right = Vector3::Cross(Vector3::Up(), toViewer);
    // Up and the view direction are parallel when the viewer is straight above or below.
    if (right.SqrMagnitude() < 1e-12f) {
        right = Vector3::Right();
    }
    right = right.Normalized() * (size * 0.5f);
    const Vector3 up = Vector3::Cross(toViewer, right).Normalized() * (size * 0.5f);
    const Color32 c(color);
    out.AddQuad({centre - right - up, {0, 0}, c}, {centre - right + up, {0, 1}, c},
                {centre + right + up, {1, 1}, c}, {centre + right - up, {1, 0}, c});
}

}  // namespace engine
