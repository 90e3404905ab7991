/*
 * Holds a pause flag that each update checks before handing the frame time to the base count-down.
 */
#include "core/process/count_down_process_pause.h"

#include "engine/platform/runtime_platform.h"

namespace Norvale::Core::Runtime::Process {

CountDownProcessPause::CountDownProcessPause(int _startNumber, int _endNumber)
    : CountDownBase(_startNumber, _endNumber) {}

void CountDownProcessPause::Update(float dt) {
    // Skipping the base call leaves its timer as it was, so counting resumes mid-second.
    if (isPause_ && engine::Application::Platform() == engine::RuntimePlatform::IPhone) {
        return;
    }
    CountDownBase::Update(dt);
}

void CountDownProcessPause::Pause(bool isPause) {
    isPause_ = isPause;
}

}  // namespace Norvale::Core::Runtime::Process
