#include "core/tick/tickable_behaviour.h"

#include <typeinfo>

#include "core/tick/tick_manager.h"
#include "engine/platform/log.h"

namespace Norvale::Core::Runtime::TickManager {

void TickableBehaviour::OnTickableEnabled() {
    TickManager* manager = TickManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("No TickManager is awake, so '" + name() + "' will not be ticked");
        return;
    }
    manager->AddTickable(this);
    isAdded = true;
}

// The manager may already be gone when members leave, as when a world is torn
// down; there is nothing left to leave then.
void TickableBehaviour::OnTickableDisabled() {
    if (!isAdded) {
        return;
    }
    if (TickManager* manager = TickManager::Instance()) {
        manager->RemoveTickable(this);
    }
    isAdded = false;
}

int TickableBehaviour::GetId() {
    static const int id = static_cast<int>(typeid(TickableBehaviour).hash_code());
    return id;
}

}  // namespace Norvale::Core::Runtime::TickManager
