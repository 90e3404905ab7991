#pragma once

#include <functional>
#include <optional>

#include "core/process/delayed_timed_process.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace Norvale::Core::Runtime::Process {

// A vector running from one value to another after an optional delay, shaped
// by an optional easing curve, then a completion action. The base of the
// position and scale processes, which write the value in TimeUpdated. Built
// empty for reuse through a memory pool: SetInfo, then launch. Pause has no
// effect.
class Vector3InterpolateProcess : public DelayedTimedProcess {
public:
    Vector3InterpolateProcess() = default;

    // The curve maps the time fraction to the blend and is copied; null
    // blends linearly. A curve that leaves 0..1 carries the vector past its
    // ends until the final write. Drops the processes chained behind the
    // previous use.
    virtual void SetInfo(engine::Vector3 _fromVector3, engine::Vector3 _toVector3, float _duration,
                         float _delay, const engine::AnimationCurve* _easeCurve,
                         std::function<void()> _onCompletedAction);

    // Blends the vector for the time reached.
    void TimeUpdated() override;

protected:
    // The vector reached so far.
    engine::Vector3 curVector3() const { return curVector3_; }

private:
    engine::Vector3 fromVector3_;
    engine::Vector3 toVector3_;
    std::optional<engine::AnimationCurve> easeCurve_;
    engine::Vector3 curVector3_;
};

}  // namespace Norvale::Core::Runtime::Process
