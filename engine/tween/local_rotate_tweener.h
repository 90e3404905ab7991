#pragma once

#include "engine/math/vector3.h"
#include "engine/tween/tweener.h"

namespace engine {

// Turns a transform's local rotation to Euler angles (degrees), each axis
// the shorter way from the angles it has when the tween is made, so no axis
// ever turns more than half a circle. Of the two ways round a half turn it
// goes up when the end angle, taken in [0, 360), is the larger, and down
// otherwise: a turn from 0 to 180 passes 90 and the turn back from 180 to 0
// passes 90 again, so a door that swings open swings shut the same way.
class LocalRotateTweener final : public Tweener {
public:
    LocalRotateTweener(Transform& target, Vector3 endEulerAngles, float duration, Ease ease);

private:
    void Apply(Transform& target, float progress) override;
    // Degrees, for speed-based rotations.
    float Span() const override { return turn_.Magnitude(); }

    Vector3 start_;
    Vector3 turn_;
};

}  // namespace engine
