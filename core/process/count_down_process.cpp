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
    : CountDownBase(_startNumber, _endNumber) {}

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
    Current = static_cast<int>(std::max<std::int64_t>(remaining, endNumber()));
    if (remaining <= endNumber()) {
        Terminate();
    }
}

void CountDownProcess::OnBegin() {
    startPauseTime_ = 0;
    CountDownBase::OnBegin();
}

}  // namespace Norvale::Core::Runtime::Process
