#pragma once

#include <functional>

#include "core/process/vector3_interpolate_process.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Norvale::Core::Runtime::Process {

// Scales a transform (its local scale) from one value to another over a
// duration, after an optional delay and with an optional easing curve.
// Cancels once the transform is gone.
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    TransformScaleProcess() = default;

    // Scales `_transform` from `_fromScale` to `_toScale`; the timing and the
    // curve are as Vector3InterpolateProcess::SetInfo takes them.
    void SetInfo(engine::Handle<engine::Transform> _transform, engine::Vector3 _fromScale,
                 engine::Vector3 _toScale, float _duration, float _delay,
                 const engine::AnimationCurve* _easeCurve,
                 std::function<void()> _onCompletedAction);

    // Writes the scale; cancels once the transform is gone.
    void TimeUpdated() override;

protected:
    engine::Handle<engine::Transform> transform_;

private:
    // Configuring without a transform would leave nothing to scale.
    using Vector3InterpolateProcess::SetInfo;
};

}  // namespace Norvale::Core::Runtime::Process
