#include "core/process/vector3_interpolate_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

void Vector3InterpolateProcess::SetInfo(engine::Vector3 _fromVector3, engine::Vector3 _toVector3,
                                        float _duration, float _delay,
                                        const engine::AnimationCurve* _easeCurve,
                                        std::function<void()> _onCompletedAction) {
    fromVector3_ = _fromVector3;
    toVector3_ = _toVector3;
    duration_ = _duration;
    delay_ = _delay;
    isDelaying_ = _delay > 0.0f;
    onCompletedAction_ = std::move(_onCompletedAction);
    // Assigning into the kept curve reuses its storage across pooled uses.
    if (_easeCurve != nullptr) {
        easeCurve_ = *_easeCurve;
    } else {
        easeCurve_.reset();
    }
    ClearAttached();
}

void Vector3InterpolateProcess::Update(float dt) {
    const bool wasDelaying = isDelaying_;
    t_ += dt;
    if (wasDelaying) {
        if (t_ >= delay_) {
            // The move starts from zero; the delay's overshoot is dropped.
            t_ = 0.0f;
            isDelaying_ = false;
        }
        return;
    }
    if (t_ >= duration_) {
        Terminate();
        return;
    }
    TimeUpdated();
}

void Vector3InterpolateProcess::Pause(bool) {}

void Vector3InterpolateProcess::OnBegin() {
    t_ = 0.0f;
}

void Vector3InterpolateProcess::OnTerminate() {
    t_ = duration_;
    TimeUpdated();
    if (onCompletedAction_) {
        onCompletedAction_();
    }
}

void Vector3InterpolateProcess::Reset() {
    t_ = 0.0f;
}

void Vector3InterpolateProcess::TimeUpdated() {
    float portion = t_ / duration_;
    if (easeCurve_) {
        portion = easeCurve_->Evaluate(portion);
    }
    curVector3_ = engine::Vector3::LerpUnclamped(fromVector3_, toVector3_, portion);
}

}  // namespace Norvale::Core::Runtime::Process
