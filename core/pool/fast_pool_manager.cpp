/*
 * Owns the pools of the current world and finds or makes them on request. Awake registers one
 * manager in the world's state, initialises the designers' pools and moves them into a map keyed
 * by pool ID. The static calls reach that manager through Required, look in the map first and
 * build a pool only when the key is missing. A destroyed pool leaves the map but is kept in a
 * retired list, so its address stays valid.
 */
#include "core/pool/fast_pool_manager.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Norvale::Core::Runtime::Pool {

// Only the designers' list is copied. The built pools are held by unique_ptr and cannot be shared,
// so a copy starts with none; Awake clears the list, so a copy of a manager that has registered
// has nothing to build either.
FastPoolManager::FastPoolManager(const FastPoolManager& other)
    : Behaviour(other), predefinedPools(other.predefinedPools) {}

void FastPoolManager::Register() {
    engine::RegisterComponent<FastPoolManager>("FastPoolManager", [](auto& type) {
        type.Field("predefinedPools", &FastPoolManager::predefinedPools);
    });
}

FastPoolManager* FastPoolManager::Instance() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->State<Registration>().instance.Get() : nullptr;
}

void FastPoolManager::Awake() {
    // A reference into the world's state, so the assignment below is what makes Instance find this
    // manager.
    engine::Handle<FastPoolManager>& instance =
        engine::World::Current().State<Registration>().instance;
    if (instance) {
        // The list of a manager that is not registered is left unbuilt: its
        // pools would belong to no map and their copies to nobody.
        engine::Log::Error(
            "You cannot have more than one instance of FastPoolManager in the scene!");
        return;
    }
    // Set before any pool is initialised, so scripts that wake on preloaded copies can already
    // reach the manager.
    instance = this;
    curTransform_ = transform();
    for (FastPool& pool : predefinedPools) {
        // Init has to run before the duplicate test because it is what assigns the ID. It logs its
        // own failures, so a failed pool is just skipped.
        if (!pool.Init(curTransform_.Get())) {
            continue;
        }
        if (pools_.contains(pool.ID())) {
            engine::Log::Error(
                "FastPoolManager has a several pools with the same ID. Please make sure that all "
                "your pools have unique IDs");
            continue;
        }
        // The key is read first: the order of a call's arguments is the
        // compiler's, and the pool is moved in the other one.
        const int id = pool.ID();
        // Moving the pool to the heap gives it a fixed address, which callers of GetPool can hold
        // while the map changes.
        pools_.emplace(id, std::make_unique<FastPool>(std::move(pool)));
    }
    predefinedPools.clear();
}

FastPoolManager* FastPoolManager::Required() {
    FastPoolManager* manager = Instance();
    if (manager == nullptr) {
        engine::Log::Error("FastPoolManager is not present in the scene! Add one to use pools.");
    }
    return manager;
}

// Replaces and deletes a pool already stored under the id, leaving pointers to it dangling; both
// CreatePool overloads therefore look the id up first.
FastPool* FastPoolManager::Add(int id, std::unique_ptr<FastPool> pool) {
    return pools_.insert_or_assign(id, std::move(pool)).first->second.get();
}

FastPool* FastPoolManager::CreatePool(engine::SceneObject* prefab, bool warmOnLoad,
                                      int preloadCount, int capacity) {
    if (prefab == nullptr) {
        engine::Log::Error("Creating pool with null object");
        return nullptr;
    }
    FastPoolManager* manager = Required();
    if (manager == nullptr) {
        return nullptr;
    }
    // The FastPool constructor reads the same identifier before its warm start, so the map key
    // equals the pool's ID(), which DestroyPool relies on.
    const int id = prefab->GetInstanceID();
    // An existing pool is returned as it is: asking again with a capacity of 50 does not change
    // one made with 10.
    if (const auto found = manager->pools_.find(id); found != manager->pools_.end()) {
        return found->second.get();
    }
    return manager->Add(id, std::make_unique<FastPool>(prefab, manager->curTransform_.Get(),
                                                       warmOnLoad, preloadCount, capacity));
}

FastPool* FastPoolManager::CreatePool(int id, engine::SceneObject* prefab, bool warmOnLoad,
                                      int preloadCount, int capacity) {
    if (prefab == nullptr) {
        engine::Log::Error("Creating pool with null object");
        return nullptr;
    }
    FastPoolManager* manager = Required();
    if (manager == nullptr) {
        return nullptr;
    }
    if (const auto found = manager->pools_.find(id); found != manager->pools_.end()) {
        return found->second.get();
    }
    // This constructor makes `id` the pool's own ID, so here too the map key and ID() agree.
    return manager->Add(id, std::make_unique<FastPool>(id, prefab, manager->curTransform_.Get(),
                                                       warmOnLoad, preloadCount, capacity));
}

FastPool* FastPoolManager::GetPool(engine::SceneObject* prefab, bool createIfNotExists) {
    return GetPool(prefab, 5, createIfNotExists);
}

FastPool* FastPoolManager::GetPool(engine::SceneObject* prefab, int preloadCount,
                                   bool createIfNotExists) {
    static_cast<void>(createIfNotExists);
    if (prefab == nullptr) {
        engine::Log::Error("Trying to get pool for null object");
        return nullptr;
    }
    FastPoolManager* manager = Required();
    if (manager == nullptr) {
        return nullptr;
    }
    if (const auto found = manager->pools_.find(prefab->GetInstanceID());
        found != manager->pools_.end()) {
        return found->second.get();
    }
    // A pool made by lookup gets a warm start and no capacity limit.
    return CreatePool(prefab, true, preloadCount, 0);
}

FastPool* FastPoolManager::GetPool(int id, engine::SceneObject* prefab, bool createIfNotExists) {
    static_cast<void>(createIfNotExists);
    FastPoolManager* manager = Required();
    if (manager == nullptr) {
        return nullptr;
    }
    // The template is needed only when the id is not found: a null one still yields a registered
    // pool, and otherwise CreatePool logs the error and returns null.
    if (const auto found = manager->pools_.find(id); found != manager->pools_.end()) {
        return found->second.get();
    }
    return CreatePool(id, prefab, true, 0, 0);
}

FastPool* FastPoolManager::GetPool(engine::Component* component, bool createIfNotExists) {
    if (component == nullptr) {
        engine::Log::Error("Trying to get pool for null object");
        return nullptr;
    }
    // The key is the identifier of the carrying object, so a component and its object share one
    // pool. If this call makes it, nothing is preloaded, against five copies for the overload that
    // takes just the object.
    return GetPool(component->sceneObject(), 0, createIfNotExists);
}

void FastPoolManager::CreatPoolIfNotExisted(engine::SceneObject* prefab, bool warmOnLoad,
                                            int preloadCount, int capacity) {
    static_cast<void>(warmOnLoad);
    // Returns quietly, where CreatePool would log an error.
    if (prefab == nullptr) {
        return;
    }
    FastPoolManager* manager = Required();
    if (manager == nullptr || manager->pools_.contains(prefab->GetInstanceID())) {
        return;
    }
    CreatePool(prefab, true, preloadCount, capacity);
}

// Only the entry that is this pool goes: a pool whose ID was refused as a
// duplicate must not take the registered one with it.
void FastPoolManager::DestroyPool(FastPool* pool) {
    if (pool == nullptr) {
        engine::Log::Warning("Attempt to destroy a null pool");
        return;
    }
    // Runs before the lookup, so the cache is emptied even when the pool is not registered or no
    // manager exists.
    pool->ClearCache();
    FastPoolManager* manager = Required();
    if (manager == nullptr) {
        return;
    }
    const auto found = manager->pools_.find(pool->ID());
    if (found != manager->pools_.end() && found->second.get() == pool) {
        // Kept rather than deleted, because callers may still hold the pointer and a CoClearCache
        // in progress still uses the pool. Once the entry is erased, the next request for that key
        // makes a new pool.
        manager->retired_.push_back(std::move(found->second));
        manager->pools_.erase(found);
    }
}

// The IDs are taken when the routine starts: pools destroyed meanwhile are
// passed over, pools made meanwhile wait for the next call. The routine may
// run on another component than this manager, so it checks that the manager
// still lives after every wait.
engine::Routine FastPoolManager::CoDestroyPoolSlowly() {
    const engine::Handle<FastPoolManager> self(this);
    std::vector<int> ids;
    for (const auto& [id, pool] : pools_) {
        ids.push_back(id);
    }
    for (const int id : ids) {
        if (!self) {
            co_return;
        }
        // Looked up afresh after each wait, since an iterator kept across it could point to an
        // erased entry.
        const auto found = pools_.find(id);
        if (found == pools_.end()) {
            continue;
        }
        // Waits for one pool before starting the next, so the cost stays at one object per frame:
        // caches of 3 and 2 objects take five frame ends. The emptied pools stay registered and
        // usable.
        co_await StartRoutine(found->second->CoClearCache());
    }
}

}  // namespace Norvale::Core::Runtime::Pool
