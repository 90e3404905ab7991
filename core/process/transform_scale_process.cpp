/*
 * Writes the vector blended by the base class to a transform's local scale; SetInfo leaves end
 * points, timing and curve to the base.
 */
#include "core/process/transform_scale_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

void TransformScaleProcess::SetInfo(engine::Handle<engine::Transform> _transform,
                                    engine::Vector3 _fromScale, engine::Vector3 _toScale,
                                    float _duration, float _delay,
                                    const engine::AnimationCurve* _easeCurve,
                                    std::function<void()> _onCompletedAction) {
    Vector3InterpolateProcess::SetInfo(_fromScale, _toScale, _duration, _delay, _easeCurve,
                                       std::move(_onCompletedAction));
    transform_ = std::move(_transform);
}

void TransformScaleProcess::TimeUpdated() {
    // Checked at each step, as the transform can go away during a run.
    if (!transform_) {
        Cancel();
        return;
    }
    // Computes the value that curVector3 returns on the next line.
    Vector3InterpolateProcess::TimeUpdated();
    transform_->SetLocalScale(curVector3());
}

}  // namespace Norvale::Core::Runtime::Process
