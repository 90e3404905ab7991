#pragma once

#include <functional>

#include "core/process/vector3_interpolate_process.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Norvale::Core::Runtime::Process {

// Moves a transform from one position to another over a duration, in world
// or local space, after an optional delay and with an optional easing curve.
// Cancels once the transform is gone.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    TransformInterpolateProcess() = default;

    // Moves `_transform` from `_fromPos` to `_toPos`, in world space when
    // `_isWorldInterpolate` and in its parent's otherwise; the timing and
    // the curve are as Vector3InterpolateProcess::SetInfo takes them.
    void SetInfo(engine::Handle<engine::Transform> _transform, engine::Vector3 _fromPos,
                 engine::Vector3 _toPos, float _duration, bool _isWorldInterpolate, float _delay,
                 const engine::AnimationCurve* _easeCurve,
                 std::function<void()> _onCompletedAction);

    // Places the transform; cancels once the transform is gone.
    void TimeUpdated() override;

protected:
    engine::Handle<engine::Transform> transform_;

private:
    // Configuring without a transform would leave nothing to move.
    using Vector3InterpolateProcess::SetInfo;

    bool isWorldInterpolate_ = false;
};

}  // namespace Norvale::Core::Runtime::Process
