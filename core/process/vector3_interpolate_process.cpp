/*
 * Turns the time fraction into a blended vector, passing it through the curve when there is one.
 * Subclasses call TimeUpdated first and then read curVector3.
 */
#include "core/process/vector3_interpolate_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

void Vector3InterpolateProcess::SetInfo(engine::Vector3 _fromVector3, engine::Vector3 _toVector3,
                                        float _duration, float _delay,
                                        const engine::AnimationCurve* _easeCurve,
                                        std::function<void()> _onCompletedAction) {
    fromVector3_ = _fromVector3;
    toVector3_ = _toVector3;
    SetTiming(_duration, _delay, std::move(_onCompletedAction));
    // Assigning into the kept curve reuses its storage across pooled uses.
    if (_easeCurve != nullptr) {
        easeCurve_ = *_easeCurve;
    } else {
        // A reused process would otherwise keep the curve of its previous use.
        easeCurve_.reset();
    }
    ClearAttached();
}

void Vector3InterpolateProcess::TimeUpdated() {
    float portion = TimePortion();
    if (easeCurve_) {
        portion = easeCurve_->Evaluate(portion);
    }
    // Unclamped so a curve can overshoot: between 0 and 10, a curve value of 1.1 gives 11.
    curVector3_ = engine::Vector3::LerpUnclamped(fromVector3_, toVector3_, portion);
}

}  // namespace Norvale::Core::Runtime::Process
