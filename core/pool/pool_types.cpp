/*
 * Registers the notification enum and then the pool types, each through its own Register function.
 */
#include "core/pool/pool_types.h"

#include "core/pool/fast_pool.h"
#include "core/pool/fast_pool_manager.h"
#include "core/pool/fp_universal_despawner.h"
#include "core/pool/pool_item_notification_type.h"
#include "engine/scene/enum_registration.h"

namespace Norvale::Core::Runtime::Pool {

void RegisterPoolTypes() {
    engine::RegisterEnum<PoolItemNotificationType>(
        "PoolItemNotificationType",
        {{"None", PoolItemNotificationType::None},
         {"Interface", PoolItemNotificationType::Interface},
         {"SendMessage", PoolItemNotificationType::SendMessage},
         {"BroadcastMessage", PoolItemNotificationType::BroadcastMessage}});
    // Comes before the manager, whose predefinedPools field is a list of these records.
    FastPool::Register();
    FastPoolManager::Register();
    FPUniversalDespawner::Register();
}

}  // namespace Norvale::Core::Runtime::Pool
