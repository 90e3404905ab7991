#pragma once

#include <memory>
#include <vector>

#include "core/events/multicast_delegate.h"
#include "core/process/process_state.h"

namespace Norvale::Core::Runtime::Process {

// A cooperative job advanced once per frame by a ProcessManager (or by hand
// after Start). A kind advances its own clock in Update and calls Terminate
// when it has finished; the manager then runs OnTerminate, the terminate
// callback, and launches the processes attached behind it.
//
// Processes are shared: the manager holds each running one alongside whoever
// launched it. An attached process is held by its predecessor, so a chain
// that loops back on itself keeps itself alive.
class Process {
public:
    using OnTerminateCallback = Events::MulticastDelegate<>;

    // A new process is CREATED; it runs once launched or started.
    Process();
    virtual ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Called after OnTerminate each time the process ends normally.
    OnTerminateCallback TerminateCallback;

    // Where the process is in its life: created, started, terminated or
    // cancelled.
    ProcessState State() const { return state_; }
    // The processes launched behind this one when it ends normally, in the
    // order they were attached.
    const std::vector<std::shared_ptr<Process>>& Attached() const { return attached_; }

    // Advances the process by `dt` seconds; the kind calls Terminate from
    // here when it is done.
    virtual void Update(float dt) = 0;
    // Pauses or resumes; each kind decides what a paused update does.
    virtual void Pause(bool isPause) = 0;
    // Runs when the process starts, before its first update.
    virtual void OnBegin() = 0;
    // Runs once when the process has ended normally, before the terminate
    // callback and the attached processes.
    virtual void OnTerminate() = 0;

    // Runs the process by hand, without a manager.
    void Start();
    // Takes effect at the manager's next look at this process.
    void Terminate();
    // Stops the process for good: its manager drops it without end handling
    // or attached starts.
    void Cancel();
    // No check for duplicates, for the attached process's state or for loops.
    void Attach(std::shared_ptr<Process> process);
    // Calls the terminate callback's listeners, if there are any.
    void InvokeTerminateCallback();

protected:
    // For kinds that are reused: a new use starts with no chained processes.
    void ClearAttached() { attached_.clear(); }

private:
    ProcessState state_ = ProcessState::CREATED;
    std::vector<std::shared_ptr<Process>> attached_;
};

}  // namespace Norvale::Core::Runtime::Process
