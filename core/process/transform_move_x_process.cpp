/*
 * Copies the running value of the base class into a transform's x, with the sign of the speed
 * giving the direction.
 */
#include "core/process/transform_move_x_process.h"

#include <cmath>
#include <utility>

namespace Norvale::Core::Runtime::Process {

namespace {
constexpr float kEpsilon = 0.2f;
}  // namespace

TransformMoveXProcess::TransformMoveXProcess(engine::Handle<engine::Transform> transform,
                                             float start, float end, float speed)
    : LinearInterpolateProcess(start, end, speed, kEpsilon),
      transform_(std::move(transform)),
      curPos_(transform_ ? transform_->position() : engine::Vector3::Zero()) {}

void TransformMoveXProcess::SetInfo(float start, float end) {
    start_ = start;
    end_ = end;
    Current = start;
    // From 5 to 2, a speed of 3 becomes -3; equal ends give a positive speed.
    speed_ = start > end ? -std::abs(speed_) : std::abs(speed_);
}

void TransformMoveXProcess::Reset() {
    if (!transform_) {
        return;
    }
    start_ = transform_->position().x;
    Current = start_;
}

void TransformMoveXProcess::TimedUpdate() {
    if (!transform_) {
        Cancel();
        return;
    }
    curPos_.x = Current;
    transform_->SetPosition(curPos_);
}

}  // namespace Norvale::Core::Runtime::Process
