#pragma once

#include <memory>
#include <vector>

#include "core/process/process.h"

namespace Norvale::Core::Runtime::Process {

// Owns the running processes and gives each the elapsed time once per pass.
// Retiring finished processes and launching their chained ones is deferred
// to the end of the pass, so the running list only grows while it is walked
// and a process launched during a pass gets its first update in that pass.
class ProcessManager {
public:
    ProcessManager();
    ProcessManager(const ProcessManager&) = delete;
    ProcessManager& operator=(const ProcessManager&) = delete;

    // Accepts any process in any state; a process launched twice is in the
    // running list twice and is updated twice per pass.
    void LaunchProcess(std::shared_ptr<Process> process);
    // Gives every running process `dt` seconds, then retires those that
    // ended and launches what was chained behind them.
    void UpdateProcesses(float dt);
    // Paused processes are still updated; each kind decides what pause means.
    void PauseProcesses(bool isPause);

private:
    void TerminateProcess(const std::shared_ptr<Process>& process);
    void CancelProcess(const std::shared_ptr<Process>& process);
    void UpdateProcessList();
    void RemoveRetired();

    std::vector<std::shared_ptr<Process>> processes_;
    std::vector<std::shared_ptr<Process>> toRemove_;
    std::vector<std::shared_ptr<Process>> toStart_;
    struct Removal {
        const Process* process;
        int remaining;
    };
    // Scratch for RemoveRetired, kept so a pass allocates nothing once warm.
    std::vector<Removal> removals_;
};

}  // namespace Norvale::Core::Runtime::Process
