#pragma once

#include "engine/math/vector3.h"
#include "engine/tween/tweener.h"

namespace engine {

// Moves a transform's local position in a straight line from where it is
// when the tween is made to `end`. Positions are not snapped.
class LocalMoveTweener final : public Tweener {
public:
    LocalMoveTweener(Transform& target, Vector3 end, float duration, Ease ease);

private:
    void Apply(Transform& target, float progress) override;
    float Span() const override { return Vector3::Distance(start_, end_); }

    Vector3 start_;
    Vector3 end_;
};

}  // namespace engine
