#pragma once

#include <optional>
#include <span>

#include "engine/math/vector3.h"
#include "engine/tween/path_curve.h"
#include "engine/tween/path_type.h"
#include "engine/tween/tweener.h"

namespace engine {

// Moves a transform's world position along a curve through world points,
// starting where the transform stands. A first point at (or within a
// millimetre of) the transform's position is that start rather than a step
// of length zero, so a route that begins under the mover's feet does not
// kink there.
class PathTweener final : public Tweener {
public:
    PathTweener(Transform& target, std::span<const Vector3> points, float duration, PathType type,
                PathMode mode, int resolution, Ease ease);

    // Turns the transform to look at the point `lookAhead` of the path's
    // length further along the way it is moving (behind, on the way back of
    // a back-and-forth loop). Values are kept within [0.0001, 1]. Only the
    // full 3D path mode turns the transform.
    void SetLookAt(float lookAhead);

private:
    void Apply(Transform& target, float progress) override;
    float Span() const override { return curve_.Length(); }

    PathCurve curve_;
    PathMode mode_;
    std::optional<float> lookAhead_;
};

}  // namespace engine
