#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/render_frame.h"

namespace engine {

// Turns polylines into camera-facing strips of triangles, the shape that
// line renderers, trails and particle quads are drawn as.
class RibbonBuilder {
public:
    struct Point {
        Vector3 position;
        float width = 0.1f;
        Color color = Color::White();
        // Texture coordinate along the strip.
        float u = 0.0f;
    };

    // Width and colour running from a strip's start to its end, with the
    // material's tint laid over the colour.
    struct Gradient {
        float startWidth = 0.1f;
        float endWidth = 0.1f;
        Color startColor = Color::White();
        Color endColor = Color::White();
        Color tint = Color::White();
    };

    // Appends a point a fraction `t` of the way along `gradient`. Its u is
    // the length of the strip so far, so a texture keeps its scale however
    // unevenly the points are spaced.
    static void AddPoint(std::vector<Point>& points, Vector3 position, float t,
                         const Gradient& gradient);

    // Appends a strip through `points` facing `viewer`; fewer than two
    // points, or zero width everywhere, add nothing.
    static void AddStrip(const std::vector<Point>& points, Vector3 viewer, GeometryBatch& out);
    // A square of side `size` centred on `centre`, facing `viewer`.
    static void AddBillboard(Vector3 centre, float size, Color color, Vector3 viewer,
                             GeometryBatch& out);
};

}  // namespace engine
