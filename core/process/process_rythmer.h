#pragma once

#include "core/process/process_manager.h"
#include "engine/scene/behaviour.h"

namespace Norvale::Core::Runtime::Process {

// A scene component that owns a process manager and advances it every frame
// by the frame's scaled time. With useEngineTime off it leaves the manager
// alone, and its owner drives it with a step of its own (an unscaled clock,
// say). Processes still in the manager when the component goes are dropped
// without their end handling.
class ProcessRythmer : public engine::Behaviour {
public:
    // Registers the component for scene files.
    static void Register();

    ProcessRythmer() = default;
    // A copy gets a manager of its own: running processes are not scene data.
    ProcessRythmer(const ProcessRythmer& other);

    // Read every frame, so a change applies from the next frame.
    bool useEngineTime = true;

    // The manager the component drives; launch processes on it.
    ::Norvale::Core::Runtime::Process::ProcessManager& ProcessManager() { return manager_; }

protected:
    // Updates the manager with the frame's delta time while useEngineTime;
    // otherwise the owner drives the manager itself.
    void Update() override;

private:
    ::Norvale::Core::Runtime::Process::ProcessManager manager_;
};

}  // namespace Norvale::Core::Runtime::Process
