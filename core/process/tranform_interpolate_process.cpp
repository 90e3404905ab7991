/*
 * Places a transform by the fraction of the path covered so far. SetInfo fixes the end points,
 * length and speed, and each Update works out the position anew from the total time.
 */
#include "core/process/tranform_interpolate_process.h"

#include <utility>

#include "engine/math/mathf.h"

namespace Norvale::Core::Runtime::Process {

void TranformInterpolateProcess::SetInfo(engine::Handle<engine::Transform> _transform,
                                         engine::Vector3 _startPosition,
                                         engine::Vector3 _endPosition, float _speed) {
    startPos_ = _startPosition;
    endPos_ = _endPosition;
    journeyLength_ = engine::Vector3::Distance(_startPosition, _endPosition);
    movetransform_ = std::move(_transform);
    speed_ = _speed;
    // Time left from an earlier run would start this one partway along.
    timer_ = 0.0f;
}

void TranformInterpolateProcess::Update(float dt) {
    if (!movetransform_) {
        Cancel();
        return;
    }
    timer_ += dt;
    const float distCovered = timer_ * speed_;
    // For points 10 apart at speed 4, 1.5 seconds cover 6, a fraction of 0.6.
    const float fracJourney = distCovered / journeyLength_;
    movetransform_->SetPosition(
        engine::Vector3::LerpUnclamped(startPos_, endPos_, engine::Mathf::Clamp01(fracJourney)));
    // The update that reaches the end has already placed the transform there.
    if (fracJourney >= 1.0f) {
        Terminate();
    }
}

void TranformInterpolateProcess::Pause(bool) {}

void TranformInterpolateProcess::OnBegin() {}

void TranformInterpolateProcess::OnTerminate() {}

}  // namespace Norvale::Core::Runtime::Process
