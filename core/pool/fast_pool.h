#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "core/pool/pool_item_notification_type.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace Norvale::Core::Runtime::Pool {

// Deactivated copies of one template object, handed out with FastInstantiate
// and taken back with FastDestroy, so objects that come and go often are not
// made and destroyed through the engine each time. The cache is last in,
// first out: the most recently returned object is reused first.
//
// A pool is a plain record: designers list pools on the FastPoolManager and
// the manager initialises them when it wakes; code makes more on demand.
// Main thread only.
class FastPool {
public:
    // For the designers' list: nothing happens until Init.
    FastPool() = default;
    // A pool of copies of `prefab`, keyed by its instance identifier and
    // ready at once (Init runs here) under `rootTransform`.
    FastPool(engine::SceneObject* prefab, engine::Transform* rootTransform, bool warmOnLoad,
             int preloadCount, int capacity);
    // The pool is keyed by `id` instead of the template's instance identifier.
    FastPool(int id, engine::SceneObject* prefab, engine::Transform* rootTransform, bool warmOnLoad,
             int preloadCount, int capacity);

    // Registers the record for scene files: the designers' fields.
    static void Register();

    // Most objects the cache holds; 0 or less means unlimited.
    int Capacity = 0;
    // Objects made and cached by Init.
    int PreloadCount = 0;
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    // Make an inactive scene copy of the template at Init and copy that from
    // then on: a slower start, faster copies later.
    bool WarmOnLoad = true;
    // Put cached objects under the pool's root transform.
    bool ParentOnCache = false;

    // The key the pool is registered under.
    int ID() const { return id_; }
    // True once Init has found a template.
    bool IsValid() const { return isValid_; }
    // After a warm start, the scene copy's name, ending in "_SceneSource".
    std::string Name() const;
    // Objects waiting in the cache.
    int Cached() const { return static_cast<int>(cache_.size()); }

    // Prepares the pool under `rootTransform`; false, with an error, when it
    // has no template.
    bool Init(engine::Transform* rootTransform);

    // An active object from the cache, newest first, or a new copy when the
    // cache is empty; placed under `parent` when it is given.
    engine::SceneObject* FastInstantiate(engine::Transform* parent = nullptr);
    // Taken from the cache, the object gets the pose relative to `parent`, or
    // to the parent it already has when `parent` is null. A new copy with no
    // parent is a root at the given world pose.
    engine::SceneObject* FastInstantiate(engine::Vector3 position, engine::Quaternion rotation,
                                         engine::Transform* parent = nullptr);
    // As FastInstantiate, returning the object's component T (null when it
    // has none).
    template <class T>
    T* FastInstantiate(engine::Transform* parent = nullptr) {
        engine::SceneObject* object = FastInstantiate(parent);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // As FastInstantiate at a pose, returning the object's component T
    // (null when it has none).
    template <class T>
    T* FastInstantiate(engine::Vector3 position, engine::Quaternion rotation,
                       engine::Transform* parent = nullptr) {
        engine::SceneObject* object = FastInstantiate(position, rotation, parent);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    // Caches the object, or destroys it when the cache is full. The pool does
    // not check where the object came from: return each object once.
    void FastDestroy(engine::SceneObject* sceneObject);
    // Returns the object that carries `component`.
    template <class T>
    requires std::derived_from<T, engine::Component>
    void FastDestroy(T* component) {
        FastDestroy(component != nullptr ? component->sceneObject() : nullptr);
    }

    // Destroys every cached object now. The warm-start copy and the objects
    // handed out stay.
    void ClearCache();
    // Destroys the cached objects one per frame, at the end of each frame, to
    // spread the cost. Run it on a scene component; the pool must outlive it.
    engine::Routine CoClearCache();

private:
    // Objects a pool's preload makes at most, copies of every part of its
    // template counted: as many as a scene file may hold.
    static constexpr int kMostPreloadedObjects = 20000;

    // A component of the template's tree that a scene holds only once (a
    // manager): a copy of it would destroy itself, and the copy with it.
    static const engine::Component* ManagerIn(const engine::SceneObject& source);
    // PreloadCount, or fewer with an error when that many copies would make
    // more than `mostObjects` objects.
    int PreloadWithin(int mostObjects) const;
    engine::SceneObject* MakeClone(engine::Vector3 position, engine::Quaternion rotation,
                                   engine::Transform* parent) const;
    void NotifyInstantiate(engine::SceneObject& object) const;
    void NotifyDestroy(engine::SceneObject& object) const;

    engine::Handle<engine::SceneObject> sourcePrefab;
    bool useCustomID = false;
    int customID = -1;
    // Kept in step with the cache for the inspector; the pool reads Cached().
    int cached_internal = 0;

    int id_ = 0;
    bool isValid_ = false;
    std::vector<engine::Handle<engine::SceneObject>> cache_;
    engine::Handle<engine::Transform> parentTransform_;
    engine::WaitForEndOfFrame waitEndFrame_;
};

}  // namespace Norvale::Core::Runtime::Pool
