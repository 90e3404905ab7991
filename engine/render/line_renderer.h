#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer_component.h"

namespace engine {

// A polyline through world-space points (or points local to its object),
// drawn as a strip facing the camera. The texture runs along it one repeat
// per scene unit, so scrolling the material's offset moves it along the line.
class LineRenderer : public RendererComponent {
public:
    static void Register();

    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; extra points are dropped.
    void SetPositionCount(int count);
    // Out-of-range indices log an error and change nothing.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Sets the count to the number of points given.
    void SetPositions(const std::vector<Vector3>& points);
    void SetWidth(float width);
    void SetColor(Color color);

    void Collect(RenderFrame& frame) const override;
};

}  // namespace engine
