/*
 * Passes each frame's delta time to the component's own manager while the flag is on.
 */
#include "core/process/process_rythmer.h"

#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"

namespace Norvale::Core::Runtime::Process {

void ProcessRythmer::Register() {
    engine::RegisterComponent<ProcessRythmer>("ProcessRythmer", [](auto& type) {
        type.Field("useEngineTime", &ProcessRythmer::useEngineTime, true);
    });
}

// The manager is left out of the list and so starts empty; ProcessManager cannot be copied.
ProcessRythmer::ProcessRythmer(const ProcessRythmer& other)
    : engine::Behaviour(other), useEngineTime(other.useEngineTime) {}

void ProcessRythmer::Update() {
    if (useEngineTime) {
        manager_.UpdateProcesses(engine::Time::deltaTime());
    }
}

}  // namespace Norvale::Core::Runtime::Process
