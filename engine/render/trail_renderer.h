#pragma once

#include "engine/math/color.h"
#include "engine/render/detail/trail_path.h"
#include "engine/render/renderer_component.h"

namespace engine {

// Leaves a fading strip behind its object as it moves. While emitting, each
// frame adds the object's position once it has moved `minVertexDistance`
// from the last point; points older than `time` seconds vanish.
class TrailRenderer : public RendererComponent {
public:
    static void Register();

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    bool emitting = true;

    void Clear() { path_.Clear(); }
    void AddPosition(Vector3 position) { path_.AddPosition(position); }
    int positionCount() const { return path_.positionCount(); }
    Vector3 GetPosition(int index) const;

    void Advance(float deltaTime) override;
    void Collect(RenderFrame& frame) const override;

private:
    TrailPath path_;
};

}  // namespace engine
