#include "core/process/process_manager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/platform/assert.h"

namespace Norvale::Core::Runtime::Process {

namespace {
constexpr std::size_t kProcessesCapacity = 100;
constexpr std::size_t kToRemoveCapacity = 20;
constexpr std::size_t kToStartCapacity = 20;
}  // namespace

ProcessManager::ProcessManager() {
    processes_.reserve(kProcessesCapacity);
    toRemove_.reserve(kToRemoveCapacity);
    toStart_.reserve(kToStartCapacity);
}

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process) {
    ENGINE_ASSERT(process != nullptr, "LaunchProcess needs a process, not null");
    Process& launched = *process;
    processes_.push_back(std::move(process));
    launched.Start();
}

void ProcessManager::UpdateProcesses(float dt) {
    // Indexes, not iterators, and the size read on every step: a process may
    // launch others from its Update, which appends to (and may reallocate)
    // the list. Nothing leaves the list before the pass ends, so the process
    // at index i stays alive and in place for the whole step.
    for (std::size_t i = 0; i < processes_.size(); ++i) {
        processes_[i]->Update(dt);
        switch (processes_[i]->State()) {
            case ProcessState::CANCELLED:
                CancelProcess(processes_[i]);
                break;
            case ProcessState::TERMINATED:
                // A copy: the end handling may launch processes and move the list.
                TerminateProcess(std::shared_ptr<Process>(processes_[i]));
                break;
            case ProcessState::CREATED:
            case ProcessState::STARTED:
                break;
        }
    }
    UpdateProcessList();
}

void ProcessManager::PauseProcesses(bool isPause) {
    for (std::size_t i = 0; i < processes_.size(); ++i) {
        const ProcessState state = processes_[i]->State();
        if (state != ProcessState::TERMINATED && state != ProcessState::CANCELLED) {
            processes_[i]->Pause(isPause);
        }
    }
}

void ProcessManager::TerminateProcess(const std::shared_ptr<Process>& process) {
    process->OnTerminate();
    process->InvokeTerminateCallback();
    // A process launched anew by its own end handling stays. One that
    // cancelled itself there (its target vanished in the final write) is
    // dropped too: kept, its next update would end it again and repeat the
    // end handling every pass.
    const ProcessState state = process->State();
    if (state == ProcessState::TERMINATED || state == ProcessState::CANCELLED) {
        toRemove_.push_back(process);
    }
    for (const std::shared_ptr<Process>& chained : process->Attached()) {
        toStart_.push_back(chained);
    }
}

void ProcessManager::CancelProcess(const std::shared_ptr<Process>& process) {
    toRemove_.push_back(process);
}

void ProcessManager::UpdateProcessList() {
    RemoveRetired();
    toRemove_.clear();
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        LaunchProcess(toStart_[i]);
    }
    toStart_.clear();
}

// Removes, for each entry of toRemove, its first occurrence in the running
// list, in one sweep: a process queued k times loses its first k entries and
// the others keep their order. Erasing one at a time would cost a pass over
// the whole list per retired process.
void ProcessManager::RemoveRetired() {
    if (toRemove_.empty()) {
        return;
    }
    const std::less<const Process*> before;
    removals_.clear();
    for (const std::shared_ptr<Process>& retired : toRemove_) {
        removals_.push_back({retired.get(), 1});
    }
    std::sort(removals_.begin(), removals_.end(),
              [&](const Removal& a, const Removal& b) { return before(a.process, b.process); });
    // Fold repeats of one process into a single entry with a count.
    std::size_t folded = 0;
    for (std::size_t i = 1; i < removals_.size(); ++i) {
        if (removals_[i].process == removals_[folded].process) {
            ++removals_[folded].remaining;
        } else {
            removals_[++folded] = removals_[i];
        }
    }
    removals_.resize(folded + 1);

    std::size_t kept = 0;
    for (std::size_t i = 0; i < processes_.size(); ++i) {
        const Process* process = processes_[i].get();
        const auto found = std::lower_bound(
            removals_.begin(), removals_.end(), process,
            [&](const Removal& removal, const Process* p) { return before(removal.process, p); });
        if (found != removals_.end() && found->process == process && found->remaining > 0) {
            --found->remaining;
            continue;
        }
        if (kept != i) {
            processes_[kept] = std::move(processes_[i]);
        }
        ++kept;
    }
    processes_.resize(kept);
}

}  // namespace Norvale::Core::Runtime::Process
