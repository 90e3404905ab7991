/*
 * Writes the vector blended by the base class to a transform's position. SetInfo passes end
 * points, timing and curve to the base and keeps the transform and the choice of space here.
 */
#include "core/process/transform_interpolate_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

void TransformInterpolateProcess::SetInfo(engine::Handle<engine::Transform> _transform,
                                          engine::Vector3 _fromPos, engine::Vector3 _toPos,
                                          float _duration, bool _isWorldInterpolate, float _delay,
                                          const engine::AnimationCurve* _easeCurve,
                                          std::function<void()> _onCompletedAction) {
    Vector3InterpolateProcess::SetInfo(_fromPos, _toPos, _duration, _delay, _easeCurve,
                                       std::move(_onCompletedAction));
    transform_ = std::move(_transform);
    isWorldInterpolate_ = _isWorldInterpolate;
}

void TransformInterpolateProcess::TimeUpdated() {
    // The transform can go away during a run, so it is checked before each write.
    if (!transform_) {
        Cancel();
        return;
    }
    // Must come first: it refreshes curVector3, which otherwise still holds the previous step's
    // value.
    Vector3InterpolateProcess::TimeUpdated();
    if (isWorldInterpolate_) {
        transform_->SetPosition(curVector3());
    } else {
        transform_->SetLocalPosition(curVector3());
    }
}

}  // namespace Norvale::Core::Runtime::Process
