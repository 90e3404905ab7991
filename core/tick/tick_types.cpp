/*
 * Gathers the component registration for ticking behind one call.
 */
#include "core/tick/tick_types.h"

#include "core/tick/tick_manager.h"

namespace Norvale::Core::Runtime::TickManager {

void RegisterTickTypes() {
    TickManager::Register();
}

}  // namespace Norvale::Core::Runtime::TickManager
