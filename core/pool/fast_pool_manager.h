#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <vector>

#include "core/pool/fast_pool.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace Norvale::Core::Runtime::Pool {

// Owns the fast pools of a scene, keyed by pool ID: the pools the designers
// listed, built when the manager wakes, and pools made on demand for
// templates that have none yet. A pool made for a template is keyed by the
// template's instance identifier; one made with an explicit ID by that ID, so
// it is never found by its template.
//
// The static operations act on the registered manager of the current world,
// the first to wake there. With no manager in the scene they log an error and
// do nothing.
class FastPoolManager : public engine::Behaviour {
public:
    using PoolMap = std::map<int, std::unique_ptr<FastPool>>;

    FastPoolManager() = default;
    // A copy takes the designers' list only; it builds its own pools.
    FastPoolManager(const FastPoolManager& other);

    // Registers the component for scene files, with its list of pools.
    static void Register();

    // The current world's registered manager, or null when none has woken.
    static FastPoolManager* Instance();

    // The pool registered for the template, unchanged, or a new one.
    static FastPool* CreatePool(engine::SceneObject* prefab, bool warmOnLoad, int preloadCount,
                                int capacity);
    // The pool registered under `id`, whatever its template, or a new one.
    static FastPool* CreatePool(int id, engine::SceneObject* prefab, bool warmOnLoad,
                                int preloadCount, int capacity);
    // CreatePool for the object that carries `component`; null for a null
    // component.
    template <class T>
    requires std::derived_from<T, engine::Component>
    static FastPool* CreatePoolC(T* component, bool warmOnLoad, int preloadCount, int capacity) {
        if (component == nullptr) {
            return nullptr;
        }
        return CreatePool(component->sceneObject(), warmOnLoad, preloadCount, capacity);
    }

    // Every lookup makes a missing pool, always with a warm start, whatever
    // `createIfNotExists` says: code written against the flag relies on that.
    static FastPool* GetPool(engine::SceneObject* prefab, bool createIfNotExists = true);
    // As GetPool, making a missing pool with `preloadCount` copies.
    static FastPool* GetPool(engine::SceneObject* prefab, int preloadCount,
                             bool createIfNotExists = true);
    // The pool registered under `id`, or a new one of `prefab` under that id.
    static FastPool* GetPool(int id, engine::SceneObject* prefab, bool createIfNotExists = true);
    // The pool of the object that carries `component`.
    static FastPool* GetPool(engine::Component* component, bool createIfNotExists = true);
    // Makes a warm-started pool for the template unless it has one.
    static void CreatPoolIfNotExisted(engine::SceneObject* prefab, bool warmOnLoad,
                                      int preloadCount, int capacity);
    // Empties the pool's cache and unregisters it. The pool itself lives on
    // with the manager, so pointers to it and its running routines stay valid.
    static void DestroyPool(FastPool* pool);

    // Clears every registered pool one object per frame, pool after pool; the
    // pools stay registered.
    engine::Routine CoDestroyPoolSlowly();

    // The registered pools by ID.
    const PoolMap& Pools() const { return pools_; }

protected:
    // Registers the manager, unless one already is, and builds the
    // designers' pools.
    void Awake() override;

private:
    // The world's registered manager, whoever it is.
    struct Registration {
        engine::Handle<FastPoolManager> instance;
    };

    // The registered manager, or null with an error naming what needed it.
    static FastPoolManager* Required();
    FastPool* Add(int id, std::unique_ptr<FastPool> pool);

    std::vector<FastPool> predefinedPools;
    PoolMap pools_;
    std::vector<std::unique_ptr<FastPool>> retired_;
    engine::Handle<engine::Transform> curTransform_;
};

}  // namespace Norvale::Core::Runtime::Pool
