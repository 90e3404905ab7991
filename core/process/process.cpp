/*
 * Records a process's state and the chain behind it; ending or cancelling only sets the state,
 * which a manager acts on later.
 */
#include "core/process/process.h"

#include <utility>

#include "engine/platform/assert.h"
#include "engine/platform/log.h"

namespace Norvale::Core::Runtime::Process {

namespace {
constexpr std::size_t kAttachedCapacity = 5;
}  // namespace

Process::Process() {
    attached_.reserve(kAttachedCapacity);
}

Process::~Process() = default;

void Process::Start() {
    // Set before OnBegin, so a Terminate or Cancel made inside OnBegin is not overwritten.
    state_ = ProcessState::STARTED;
    OnBegin();
}

void Process::Terminate() {
    state_ = ProcessState::TERMINATED;
}

void Process::Cancel() {
    engine::Log::Info("count down Cancel");
    state_ = ProcessState::CANCELLED;
}

void Process::Attach(std::shared_ptr<Process> process) {
    attached_.push_back(std::move(process));
}

void Process::InvokeTerminateCallback() {
    TerminateCallback.Invoke();
}

}  // namespace Norvale::Core::Runtime::Process
