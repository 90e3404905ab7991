/*
 * Single entry point that registers the process component with the engine.
 */
#include "core/process/process_types.h"

#include "core/process/process_rythmer.h"

namespace Norvale::Core::Runtime::Process {

void RegisterProcessTypes() {
    ProcessRythmer::Register();
}

}  // namespace Norvale::Core::Runtime::Process
