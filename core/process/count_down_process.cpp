#include "core/process/count_down_process.h"

#include <algorithm>

#include "core/utils/date_time.h"
#include "core/utils/time_utils.h"
#include "engine/platform/clock_service.h"

namespace Norvale::Core::Runtime::Process {

namespace {

std::uint64_t ClockEpochSeconds() {
    return Utils::TimeUtils::ConvertToTimeInSecond(
        Utils::DateTime::FromTimePoint(engine::ClockService::Current().Now()));
}

}  // namespace

CountDownProcess::CountDownProcess(int _startNumber, int _endNumber)
    : startNumber_(_startNumber), endNumber_(_endNumber) {}

void CountDownProcess::SetInfo(int _startNumber, int _endNumber) {
    startNumber_ = _startNumber;
    endNumber_ = _endNumber;
}

void CountDownProcess::Update(float dt) {
    timer_ += dt;
    if (timer_ < 1.0f) {
        return;
    }
    --Current;
    TimedUpdate();
    if (Current > endNumber_) {
        // What is left over the second is dropped: every step takes at least
        // one second of update time.
        timer_ = 0.0f;
    } else {
        Terminate();
    }
}

void CountDownProcess::Pause(bool isPause) {
    if (isPause) {
        startPauseTime_ = ClockEpochSeconds();
        return;
    }
    if (startPauseTime_ == 0) {
        return;
    }
    // Epoch seconds are counted in local time, so a daylight-saving change
    // during the suspension can make it look negative; that must not count up.
    const auto pausedDuration = static_cast<std::int64_t>(ClockEpochSeconds() - startPauseTime_);
    const std::int64_t remaining = Current - std::max<std::int64_t>(pausedDuration, 0);
    Current = static_cast<int>(std::max<std::int64_t>(remaining, endNumber_));
    if (remaining <= endNumber_) {
        Terminate();
    }
}

void CountDownProcess::OnBegin() {
    timer_ = 0.0f;
    startPauseTime_ = 0;
    Current = startNumber_;
    TimeUpdateCallback.Invoke(startNumber_);
}

void CountDownProcess::OnTerminate() {
    Current = endNumber_;
}

void CountDownProcess::TimedUpdate() {
    TimeUpdateCallback.Invoke(Current);
}

}  // namespace Norvale::Core::Runtime::Process
